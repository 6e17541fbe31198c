// scramble and unscramble: one file in, one file (or standard output) out.
#include <iostream>
#include <string>
#include <string_view>

#include "commands.h"
#include "course/scrambler.h"
#include "tool_files.h"

namespace {

struct Paths {
  std::string in, out;
};

// FILE [-o OUT], in either order.
bool parse_paths(int argc, char** argv, Paths& paths) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-o") {
      if (i + 1 >= argc || !paths.out.empty()) return false;
      paths.out = argv[++i];
    } else if (paths.in.empty() && !arg.empty()) {
      paths.in = argv[i];
    } else {
      return false;
    }
  }
  return !paths.in.empty();
}

int convert(const char* command, int argc, char** argv,
            ScrambledText (*transform)(std::string_view)) {
  Paths paths;
  if (!parse_paths(argc, argv, paths)) {
    std::cerr << "usage: divotcraft-holes " << command << " FILE [-o OUT]\n";
    return 2;
  }
  // One byte past the limit tells a file the game would cut from one it reads whole.
  const auto bytes = read_tool_file(paths.in, kMaxFileBytes + 1);
  if (!bytes) {
    std::cerr << paths.in << ": cannot be read\n";
    return 1;
  }
  if (bytes->size() > kMaxFileBytes) {
    std::cerr << paths.in << ": larger than " << kMaxFileBytes
              << " bytes (1 MiB), the most the game reads of a file\n";
    return 1;
  }
  const ScrambledText result = transform(*bytes);
  if (!result.error.empty()) {
    std::cerr << paths.in << ": line " << result.error_line << ": " << result.error << '\n';
    return 1;
  }
  if (!write_tool_output(paths.out, result.text)) {
    std::cerr << (paths.out.empty() ? "standard output" : paths.out) << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int run_scramble(int argc, char** argv) { return convert("scramble", argc, argv, scramble_text); }

int run_unscramble(int argc, char** argv) {
  return convert("unscramble", argc, argv, unscramble_text);
}
