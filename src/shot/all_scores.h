// The full edition's card of every player, shown during a turn.
#pragma once

// Shows every player's strokes per hole played and total, then waits for a
// key and brings the play view back from the back buffer.
void show_all_scores();
