// Whether a file of a play directory is one the game reads as it is: the
// check a player's files get before they are taken into storage (the page's
// import), with the game's own readers.
#pragma once

#include <string>
#include <string_view>

// name is the file's path in the play directory (`SCORE.LK`,
// `MYCOURSE/MYCOURSE.3`), in any case. Empty when the game reads the file as
// it is; else why not, starting with the name (`SCORE.LK is damaged`).
// Changes the game's state (a hole file is loaded): reset it after.
std::string play_file_problem(std::string_view name, std::string_view bytes);
