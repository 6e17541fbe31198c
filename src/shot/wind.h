// The wind speed and its direction relative to the line of play.
#pragma once

void draw_wind();
