// Runs the game on the headless backend, driven by a script of commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ReplayOptions {
  std::string script;  // a file, or "-" for standard input
  uint64_t max_frames = 10'000'000;
  std::string sound_log;  // empty: no log
  std::string dir;        // the game's current directory; empty: stay
};

// Returns the process exit status: 0 when the game or the script ended,
// 2 on a script error (or an unusable file or directory), 3 when the frame limit was passed.
int run_replay(const ReplayOptions& options);

// A key of a script: one printable character, a key name, or a number.
std::optional<uint8_t> parse_key(std::string_view token);
