// Player count, course choice, player setup, sound and tree screens.
#pragma once

void run_setup_menus();
