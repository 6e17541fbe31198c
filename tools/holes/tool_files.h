// File input and output for the course tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

// The file's bytes, at most limit of them (as many as the game would read); nothing
// when it cannot be read or is not a regular file.
std::optional<std::string> read_tool_file(const std::string& path, size_t limit = kMaxFileBytes);

// Writes to path, or to standard output when path is empty. A file is
// replaced whole or not at all.
bool write_tool_output(const std::string& path, std::string_view bytes);
