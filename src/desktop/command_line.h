// The game's command line: one table of options, from which --help, the
// manual page and the saved settings are made.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/manual.h"
#include "platform/sdl/backend_options.h"
#include "state/edition.h"

struct CommandLine {
  BackendOptions backend;
  std::string dir;     // the play directory; empty: chosen at start
  std::string record;  // write the round as a replay script here
  std::string replay;  // watch this replay script
  bool demo = false;   // watch the demo round
  // The edition played; a watched recording names its own.
  Edition edition = Edition::Limited;
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // one line; empty when the arguments were good
};

// The arguments after the program's name, applied over base (the defaults,
// or the saved settings).
ParsedCommandLine parse_command_line(const std::vector<std::string>& args,
                                     const CommandLine& base = {});

// The game's manual: its options and the words around them.
const ProgramManual& game_manual();

// A saved setting, named after its long option without the dashes; a switch
// is "yes" or "no". Empty when it was applied, else why not.
std::string apply_setting(CommandLine& line, std::string_view key, std::string_view value);
// Every option that is saved, with its value in line.
std::vector<std::pair<std::string, std::string>> saved_settings(const CommandLine& line);
