// One turn: the turn display, the command keys and the help screen.
#pragma once

void show_turn_display();
void take_turn();
void show_help();
void draw_panel();
