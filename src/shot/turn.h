// One turn: the turn display and the command keys.
#pragma once

void show_turn_display();
void take_turn();
