// Where the game plays: the directory that holds the course and the player's
// files, and the read-only share directory the course files come from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The running program, from /proc/self/exe (argv0 when that is unreadable).
std::filesystem::path program_path(const char* argv0);

// The course files beside the program: <prefix>/share/divotcraft when
// installed, the build tree's courses/ when run from there.
std::optional<std::filesystem::path> find_share_dir(const std::filesystem::path& program);

struct PlayDir {
  std::filesystem::path path;
  bool stage = false;  // copy the course files in from the share directory
};

// --dir when given; else $DIVOTCRAFT_HOME when set; else the current
// directory if it holds POMPANO/; else the per-user directory.
PlayDir choose_play_dir(const std::string& dir_option, const std::filesystem::path& current);

// Creates the directory and copies every course directory of share into it,
// file by file, where the copy is missing or differs from the shipped file;
// safe when several games start at once. A directory that cannot be written
// but already holds the course is used as it is. Empty on success, else what
// went wrong, in plain words.
std::string prepare_play_dir(const PlayDir& dir, const std::optional<std::filesystem::path>& share);
