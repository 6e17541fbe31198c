// The main menu: shown once; sets quit for "exit to system".
#pragma once

void run_main_menu();
