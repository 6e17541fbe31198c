// The pace of the opening scene: one retrace a frame; in the full edition each
// arrow key moves the scene on by three seconds, whose frames then pass
// without waiting.
#pragma once

void start_opening_pace();
// Waits for the next frame of the opening scene.
void next_opening_frame();
