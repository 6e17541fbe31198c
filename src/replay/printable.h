// Script text and file names in messages, with every byte that is not
// printable ASCII (and the backslash) written as \xHH, so no control sequence
// from a script or an argument reaches the terminal live.
#pragma once

#include <string>
#include <string_view>

std::string printable(std::string_view text);
