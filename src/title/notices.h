// The two notice screens about this edition, shown before the main menu.
#pragma once

void show_demo_notice();
void show_limits_notice();
