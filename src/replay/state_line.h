#pragma once

#include <string>

// The one-line summary of the game's state that scripts read.
std::string state_line();
