#include "fuzz_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// libFuzzer's flags whose value is a path.
constexpr std::string_view kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                           "-merge_control_file=", "-features_dir="};

std::string absolute_arg(std::string_view arg) {
  if (!arg.starts_with('-')) return fs::absolute(arg).string();
  for (const std::string_view flag : kPathFlags) {
    // A prefix ending in '/' keeps it: the artifacts go into that folder.
    if (arg.starts_with(flag) && arg.size() > flag.size()) {
      const std::string_view path = arg.substr(flag.size());
      std::string absolute = fs::absolute(path).string();
      if (path.ends_with('/') && !absolute.ends_with('/')) absolute += '/';
      return std::string(flag) + absolute;
    }
  }
  return std::string(arg);
}

fs::path scratch;

void remove_scratch() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

}  // namespace

// Before the run: the targets enter their scratch directory at the first
// input, and libFuzzer reads and writes these paths from there on.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  args.assign(*argv, *argv + *argc);
  for (size_t i = 1; i < args.size(); ++i) args[i] = absolute_arg(args[i]);
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();
  return 0;
}

void enter_scratch_directory() {
  if (!scratch.empty()) return;
  std::string dir = (fs::temp_directory_path() / "divotcraft-fuzz-XXXXXX").string();
  if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) std::abort();
  scratch = dir;
  std::atexit(remove_scratch);
}

void put_game_file(const char* name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}
