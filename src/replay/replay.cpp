#include "replay/replay.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "course/hole_loader.h"
#include "game/round.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/script_driver.h"
#include "replay/base64.h"
#include "replay/printable.h"
#include "replay/state_line.h"
#include "state/edition.h"
#include "state/game_files.h"

namespace {

struct ScriptError {
  std::string message;
};

constexpr std::string_view kFileEnd = "end";

// The machine's "no key" mark in the low byte of a peek: no keyboard sends it,
// and a game handed it would wait for a key forever.
constexpr uint8_t kNoKeyCode = 0xFF;

struct KeyName {
  std::string_view name;
  uint8_t code;
};

constexpr KeyName kKeyNames[] = {
    {"space", kKeySpace}, {"enter", kKeyEnter}, {"esc", kKeyEsc},   {"backspace", kKeyBackspace},
    {"tab", kKeyTab},     {"up", kKeyUp},       {"down", kKeyDown}, {"left", kKeyLeft},
    {"right", kKeyRight}, {"home", kKeyHome},   {"end", kKeyEnd},   {"pgup", kKeyPgUp},
    {"pgdn", kKeyPgDn},
};

struct Runner {
  std::istream* script = nullptr;
  std::unique_ptr<std::istream> script_file;
  int line_number = 0;
  int commands = 0;
  bool game_started = false;
  bool edition_chosen = false;
  ScriptWrites writes = ScriptWrites::InDirectory;
  std::string who;
  bool checking = false;  // only read the commands: nothing reaches the game or a file
};

Runner runner;
std::string failed_hole_reporter;  // who says that a hole file did not load

// Digits only: no sign, blank or trailing text slips through as a number.
std::optional<uint64_t> parse_number(std::string_view digits, int base) {
  constexpr size_t kMaxDigits = 18;
  if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    const unsigned char u = static_cast<unsigned char>(c);
    int digit = 0;
    if (std::isdigit(u)) {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(u)) {
      digit = std::tolower(u) - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  return value;
}

[[noreturn]] void fail(const std::string& what) {
  throw ScriptError{"line " + std::to_string(runner.line_number) + ": " + what};
}

// The next line of the script without its line end, read in bounded memory;
// false at the end of the script.
bool next_line(std::string& line) {
  static char buffer[kMaxScriptLine + 2];
  std::istream& in = *runner.script;
  in.getline(buffer, sizeof buffer);
  const auto got = static_cast<size_t>(in.gcount());
  if (in.fail() && !in.bad() && got == sizeof buffer - 1) {
    ++runner.line_number;
    fail("longer than " + std::to_string(kMaxScriptLine / 1024) + " KiB");
  }
  if (got == 0 && in.fail()) return false;
  // A last line without a line end leaves nothing extracted but its bytes.
  line.assign(buffer, in.eof() ? got : got - 1);
  ++runner.line_number;
  return true;
}

std::string rest_of_line(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

std::string file_argument(std::istringstream& words) {
  std::string path = rest_of_line(words);
  while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
  if (path.empty()) fail("missing file name");
  return path;
}

// A shot's or dump's file: named relative to the game's directory, it stays
// there. The folders on its way must not lead out through a link either, and
// a link at the name itself is replaced, never written through.
void write_in_directory(const std::string& path, const std::optional<std::string>& bytes) {
  namespace fs = std::filesystem;
  const fs::path name(path);
  bool climbs = false;
  for (const fs::path& part : name) climbs = climbs || part == "..";
  if (name.is_absolute() || climbs)
    fail("'" + printable(path) + "' is not a name inside the game's directory");
  std::error_code error;
  const fs::path here = fs::canonical(".", error);
  const fs::path folder = fs::canonical(name.has_parent_path() ? name.parent_path() : ".", error);
  if (error) fail("cannot write " + printable(path));
  const fs::path within = folder.lexically_relative(here);
  if (within.empty() || *within.begin() == "..")
    fail("'" + printable(path) + "' leads out of the game's directory");
  if (!bytes || !write_host_file(path, *bytes, WriteCheck::Writable, Links::Replace))
    fail("cannot write " + printable(path));
}

// What a watched round's shot or dump does instead of writing.
void skip_write(const char* command) {
  std::cerr << runner.who << ": line " << runner.line_number << ": " << command
            << " skipped: a watched round writes no files\n";
}

std::string game_file_argument(std::istringstream& words) {
  if (runner.game_started) fail("files are put in place before the game starts");
  std::string name, extra;
  words >> name;
  if (words >> extra) fail("one file name only");
  const std::string upper = host_file_name(name);
  for (const GameFile& game_file : kGameFiles) {
    if (upper == game_file.name) return upper;
  }
  fail(std::string("'").append(printable(name)).append("' is not one of the game's files"));
}

// The lines up to `end`: the file's bytes in base64.
void put_file(std::istringstream& words) {
  const std::string name = game_file_argument(words);
  // The base64 of the largest file, padding and all.
  constexpr size_t kMaxEncoded = (kMaxFileBytes + 2) / 3 * 4;
  std::string encoded, line;
  for (;;) {
    if (!next_line(line)) fail("file " + name + " has no end");
    const size_t start = line.find_first_not_of(" \t\r");
    const size_t stop = line.find_last_not_of(" \t\r");
    const std::string_view data =
        start == std::string::npos ? "" : std::string_view(line).substr(start, stop + 1 - start);
    if (data == kFileEnd) break;
    encoded += data;
    if (encoded.size() > kMaxEncoded) fail("file " + name + " is too large");
  }
  const auto bytes = decode_base64(encoded);
  if (!bytes) fail("file " + name + " is not base64");
  if (bytes->size() > kMaxFileBytes) fail("file " + name + " is too large");
  if (!runner.checking && !write_text_file(name, *bytes)) fail("cannot write " + name);
}

// Every recording starts with these for the files it found missing, so a
// missing file is nothing to do; only a plain file this user may write is
// removed, as only such a file would the game ever write over.
void remove_file(std::istringstream& words) {
  const std::string name = game_file_argument(words);
  if (runner.checking) return;
  struct stat info;
  if (::lstat(name.c_str(), &info) != 0) {
    if (errno == ENOENT) return;
    fail("cannot remove " + name);
  }
  if (!S_ISREG(info.st_mode)) fail("cannot remove " + name + ": not a plain file");
  if (::access(name.c_str(), W_OK) != 0) fail("cannot remove " + name + ": it is protected");
  if (::unlink(name.c_str()) != 0) fail("cannot remove " + name);
}

// What the script does after a command: read the next one at once, or let
// the game run until what the command waits for has happened.
enum class Next { Command, RunGame };

Next run_wait(std::istringstream& words) {
  std::string count, extra;
  words >> count;
  const auto n = parse_number(count, 10);
  if (!n || words >> extra) fail("wait needs a count");
  if (*n == 0) return Next::Command;
  if (!runner.checking) script_wait_frames(*n);
  return Next::RunGame;
}

Next run_idle(std::istringstream&) {
  if (!runner.checking) script_wait_idle();
  return Next::RunGame;
}

void give_key(uint8_t code) {
  if (!runner.checking) push_key(code);
}

Next run_key(std::istringstream& words) {
  std::string token;
  while (words >> token) {
    const auto code = parse_key(token);
    if (!code) fail("bad key '" + printable(token) + "'");
    give_key(*code);
  }
  return Next::Command;
}

Next run_type(std::istringstream& words) {
  const std::string text = rest_of_line(words);
  for (char c : text) {
    if (static_cast<uint8_t>(c) == kNoKeyCode) fail("type: the byte 0xff is no key");
  }
  for (char c : text) give_key(static_cast<uint8_t>(c));
  return Next::Command;
}

Next run_shot(std::istringstream& words) {
  const std::string path = file_argument(words);
  if (runner.checking) return Next::Command;
  if (runner.writes == ScriptWrites::None) {
    skip_write("shot");
  } else {
    write_in_directory(path, screen_png());
  }
  return Next::Command;
}

Next run_dump(std::istringstream& words) {
  const std::string path = file_argument(words);
  if (runner.checking) return Next::Command;
  if (runner.writes == ScriptWrites::None) {
    skip_write("dump");
  } else {
    write_in_directory(path,
                       std::string(reinterpret_cast<const char*>(video_memory), kScreenBytes));
  }
  return Next::Command;
}

Next run_state(std::istringstream&) {
  if (!runner.checking) std::cout << state_line() << '\n' << std::flush;
  return Next::Command;
}

Next run_file(std::istringstream& words) {
  put_file(words);
  return Next::Command;
}

Next run_nofile(std::istringstream& words) {
  remove_file(words);
  return Next::Command;
}

// Before the game starts, once: the edition the whole run plays.
Next run_edition(std::istringstream& words) {
  if (runner.game_started) fail("the edition is chosen before the game starts");
  if (runner.edition_chosen) fail("the edition is chosen once");
  std::string name, extra;
  words >> name;
  const auto edition = edition_named(name);
  if (!edition || words >> extra) fail("edition is limited or full");
  if (!runner.checking) set_edition(*edition);
  runner.edition_chosen = true;
  return Next::Command;
}

struct Command {
  std::string_view name;
  Next (*run)(std::istringstream& words);  // words: the rest of the line
};

constexpr Command kCommands[] = {
    {"wait", run_wait},     {"idle", run_idle},       {"key", run_key},     {"type", run_type},
    {"shot", run_shot},     {"dump", run_dump},       {"state", run_state}, {"file", run_file},
    {"nofile", run_nofile}, {"edition", run_edition},
};

Next run_command(const std::string& line) {
  std::istringstream words(line);
  std::string name;
  words >> name;
  for (const Command& command : kCommands) {
    if (command.name == name) return command.run(words);
  }
  fail("unknown command '" + printable(name) + "'");
}

// Reads and runs the script's next command; nothing when it is used up.
std::optional<Next> step_script() {
  std::string line;
  while (next_line(line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    ++runner.commands;
    return run_command(line.substr(start));
  }
  if (runner.script->bad()) {
    ++runner.line_number;
    fail("cannot read the script");
  }
  return std::nullopt;
}

// Reads and runs commands until one needs the game to run. When the script is
// used up the run ends there, as if the window were closed; a script used up
// before the game starts ends it at its first step.
void advance() {
  while (const std::optional<Next> next = step_script()) {
    if (*next == Next::RunGame) return;
  }
  if (runner.game_started) throw ProgramEnd{0};
  script_end_at_next_step();
}

}  // namespace

std::optional<uint8_t> parse_key(std::string_view token) {
  if (token.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (c > ' ' && c < 0x7F) return c;
    return std::nullopt;
  }
  for (const KeyName& key : kKeyNames) {
    if (key.name == token) return key.code;
  }
  const bool hex = token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
  const auto value = parse_number(hex ? token.substr(2) : token, hex ? 16 : 10);
  if (!value || *value >= kNoKeyCode) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

std::string key_token(uint8_t code) {
  for (const KeyName& key : kKeyNames) {
    if (key.code == code) return std::string(key.name);
  }
  if (code > ' ' && code < 0x7F) return std::string(1, static_cast<char>(code));
  // In hex: a single decimal digit would read back as the digit's character.
  char number[8];
  std::snprintf(number, sizeof number, "0x%02X", code);
  return number;
}

std::optional<std::string> check_replay_script(const std::string& text) {
  runner = Runner{};
  runner.checking = true;
  std::istringstream script(text);
  runner.script = &script;
  std::optional<std::string> error;
  try {
    while (const std::optional<Next> next = step_script()) {
      if (*next == Next::RunGame) runner.game_started = true;
    }
    if (runner.commands == 0) error = "the script is empty";
  } catch (const ScriptError& failure) {
    error = failure.message;
  }
  runner = Runner{};
  return error;
}

void open_replay_text(const std::string& text) {
  runner = Runner{};
  runner.script_file = std::make_unique<std::istringstream>(text);
  runner.script = runner.script_file.get();
}

bool open_replay_script(const std::string& path) {
  runner = Runner{};
  if (path == "-") {
    runner.script = &std::cin;
    return true;
  }
  runner.script_file = std::make_unique<std::ifstream>(path);
  runner.script = runner.script_file.get();
  return static_cast<bool>(*runner.script_file);
}

void report_failed_holes(const std::string& who) {
  failed_hole_reporter = who;
  set_hole_failure_observer([](std::string_view file, const HoleLoadReport& report) {
    std::cerr << failed_hole_reporter << ": the hole file " << printable(file) << " did not load (";
    if (report.fault_line > 0) std::cerr << "line " << report.fault_line << ": ";
    std::cerr << (report.fault ? report.fault : "damaged") << "); the game plays on without it\n";
  });
}

int drive_replay(uint64_t max_frames, const std::string& who, ScriptWrites writes) {
  runner.writes = writes;
  runner.who = who;
  reset_all_state();
  report_failed_holes(who);
  const ScriptDriver driver{advance, max_frames};
  install_script_driver(&driver);
  int status = 0;
  try {
    advance();
    runner.game_started = true;
    run_game();
    std::cerr << who << ": game exited at frame " << frame_count() << '\n';
  } catch (const ProgramEnd& end) {
    std::cerr << who << ": script ended at frame " << frame_count() << '\n';
    status = end.status;
  } catch (const ScriptError& error) {
    std::cerr << who << ": " << error.message << '\n';
    status = 2;
  } catch (const FrameLimit&) {
    std::cerr << who << ": passed the frame limit of " << max_frames << " at frame "
              << frame_count() << '\n';
    status = 3;
  }
  install_script_driver(nullptr);
  return status;
}
