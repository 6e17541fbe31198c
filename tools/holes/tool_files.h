// File input and output for the course tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes, at most as many as the game would read; nothing when it
// cannot be read.
std::optional<std::string> read_tool_file(const std::string& path);

// Writes to path, or to standard output when path is empty. A file is
// replaced whole or not at all.
bool write_tool_output(const std::string& path, std::string_view bytes);
