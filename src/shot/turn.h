// One turn: the player's command keys until a swing, or Esc.
#pragma once

void take_turn();
