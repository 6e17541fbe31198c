// The swing meter: three presses of the space bar, then the shot.
#pragma once

void swing();
void step_meter();
void draw_meter_marker();
