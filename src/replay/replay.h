// Runs the game driven by a script of commands: on the headless backend, or
// on the backend already installed (a round watched in the window).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The longest script line; a longer one is a script error, found without
// reading more of it.
inline constexpr size_t kMaxScriptLine = 64 * 1024;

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

// Opens the script ("-": standard input); false when it cannot be read. It
// is read as it goes, a command at a time.
bool open_replay_script(const std::string& path);
// Where a script's shot and dump write: files named relative to the game's
// directory and kept inside it (divotcraft-replay), or none at all (a round a
// player watches: each is skipped with a note).
enum class ScriptWrites : uint8_t { InDirectory, None };
// Reads a whole script without running it: its first error ("line N: why"),
// or that it holds no command; nothing when it is good.
std::optional<std::string> check_replay_script(const std::string& text);
// Runs a script already read whole.
void open_replay_text(const std::string& text);
// The whole program on the backend already installed, its keys from the open
// script; the status as above. Lines to standard error start with who.
int drive_replay(uint64_t max_frames, const std::string& who, ScriptWrites writes);

// From now on each hole file the game cannot load is named on standard
// error, in a line that starts with who.
void report_failed_holes(const std::string& who);

// A key of a script: one printable character, a key name, or a number.
std::optional<uint8_t> parse_key(std::string_view token);
// The key as a script writes it, read back by parse_key.
std::string key_token(uint8_t code);
