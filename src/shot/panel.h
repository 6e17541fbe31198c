// The panel of the play view: the frames and fields the turn lines fill.
#pragma once

void draw_panel();
