// The play view as the player sees it at a turn: the hole, the conditions in
// view axes and the turn display.
#pragma once

// Draws the play view with the turn display into the BackBuffer and shows it;
// leaves draw_target on video memory.
void draw_hole_scene();
