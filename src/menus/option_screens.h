// The sound setup screen and the tree selection screen.
#pragma once

// Shows the sound options, which this edition does not let the player change.
void run_sound_screen();
// Draws a palm and a pine and sets TreeStyle to the one chosen.
void run_tree_screen();
