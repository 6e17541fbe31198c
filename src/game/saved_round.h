// The round in progress as a saved game, and the saved game back in play.
#pragma once

#include "state/saved_game.h"

SavedGame current_round();
void restore_round(const SavedGame& saved);
