// The plain-text order form written after every completed setup.
#pragma once

#include <string>

// The 45 lines of "ORDER.FRM", each with its line end.
std::string order_form_text();

// Writes the form while the screen shows the help hint; a failed write is
// not reported and the game goes on.
void write_order_form();
