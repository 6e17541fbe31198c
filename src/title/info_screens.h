// The screens behind the main menu's first two entries.
#pragma once

// Three screens about the editions, the display test offer on the third,
// then the ordering screen.
void show_information_screens();
void show_ordering_screen();
