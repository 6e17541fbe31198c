// The file and console services of the emulated PC.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files in the current directory. Names are the game's own DOS names; they
// are case-insensitive and stored upper case, with '\' as the directory
// separator. Reads are bounded; writes replace the file atomically, so a crash
// or a full disk never leaves a half-written file and a failed write keeps the
// old one.
inline constexpr size_t kMaxFileBytes = 1 << 20;
std::string host_file_name(std::string_view dos_name);
std::optional<std::string> read_text_file(std::string_view dos_name);
bool write_text_file(std::string_view dos_name, std::string_view contents);

// The console, used after leaving graphics mode.
void console_print(std::string_view text);
