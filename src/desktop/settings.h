// The settings that stay: divotcraft.conf in the user's config directory,
// plain "key = value" lines named after the long options, # for comments.
// Options given on the command line and the window as it closed are saved
// into it; every other line of the file is kept as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/command_line.h"

// $XDG_CONFIG_HOME/divotcraft/divotcraft.conf; empty without a home.
std::filesystem::path settings_path();

struct LoadedSettings {
  CommandLine line;                   // the defaults with the settings applied
  std::string text;                   // the file as it was read
  std::vector<std::string> problems;  // "line N: why", for each line ignored
};

LoadedSettings read_settings(std::string_view text);

// text with every saved option set to its value in line: a setting's line
// rewritten in place, a missing one added at the end.
std::string updated_settings(std::string_view text, const CommandLine& line);

// Written safely, as the game's own files; false when it could not be.
bool write_settings(const std::filesystem::path& path, const std::string& text);
