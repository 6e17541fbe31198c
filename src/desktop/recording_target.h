// Where a recording may be written: never over a file the game reads or
// writes in its play directory, whatever links lead there.
#pragma once

#include <filesystem>
#include <string>

// Why the recording may not go to path, or "" when it may: the path, or
// where its links lead, is one of the game's own files (or their lock files)
// or a hole file at the top of play_dir, or lies in one of its course folders.
std::string recording_target_problem(const std::filesystem::path& recording,
                                     const std::filesystem::path& play_dir);
