// The game's command line: one table of options, each one line of help.
#pragma once

#include <string>
#include <vector>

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

// The arguments after the program's name.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// "usage: ..." and every option, one line each.
std::string usage_text(const std::string& program);
