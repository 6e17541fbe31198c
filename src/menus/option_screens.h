// The sound setup screen and the tree selection screen.
#pragma once

#include <cstdint>

// Shows the sound options. The limited edition does not let the player change
// them; in the full edition 1, 2 and 3 switch them in options and Enter leaves.
void run_sound_screen(uint8_t& options);
// Draws a palm and a pine and sets TreeStyle to the one chosen.
void run_tree_screen();
