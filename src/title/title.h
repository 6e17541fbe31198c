// The opening scene, the notices and the main menu.
#pragma once

void run_title_sequence();
