// Placeholder until the title sequence lands: straight to the game.
#include "title/title.h"

void run_title_sequence() {}
