// Runs the game driven by a script of commands: on the headless backend, or
// on the backend already installed (a round watched in the window).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's own files in its directory, the only ones a script may put in
// place; the game reads the first three when it starts, and in the full
// edition the saved game too.
inline constexpr std::string_view kGameFiles[] = {"SETUP.LK", "SCORE.LK", "COURSES.LK", "SAVED.LK",
                                                  "ORDER.FRM"};
inline constexpr size_t kStartFileCount = 3;
inline constexpr size_t kFullEditionStartFileCount = 4;

struct ReplayOptions {
  std::string script;  // a file, or "-" for standard input
  uint64_t max_frames = 10'000'000;
  std::string sound_log;  // empty: no log
  std::string dir;        // the game's current directory; empty: stay
};

// Runs the whole program on the headless backend. Returns the process exit
// status: 0 when the game or the script ended, 2 on a script error (or an
// unusable file or directory), 3 when the frame limit was passed.
int run_replay(const ReplayOptions& options);

// Opens the script ("-": standard input); false when it cannot be read.
bool open_replay_script(const std::string& path);
// The whole program on the backend already installed, its keys from the open
// script; the status as above. Lines to standard error start with who.
int drive_replay(uint64_t max_frames, const std::string& who);

// A key of a script: one printable character, a key name, or a number.
std::optional<uint8_t> parse_key(std::string_view token);
// The key as a script writes it, read back by parse_key.
std::string key_token(uint8_t code);
