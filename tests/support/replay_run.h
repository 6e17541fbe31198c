// Runs divotcraft-replay on a script in a scratch directory, for tests that
// check the real program's screens, files and state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ReplayResult {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
  std::vector<std::string> state_lines() const;
};

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  void write(const std::string& name, const std::string& contents) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Runs the script in dir; extra_args go before the script name.
ReplayResult run_replay_script(const ScratchDir& dir, const std::string& script,
                               const std::vector<std::string>& extra_args = {});

// A field of a state line ("state a=1 b=2"), or "" when missing.
std::string state_field(const std::string& line, const std::string& name);
// The state line without its frame field, which a restarted round counts
// from its own start.
std::string without_frame(const std::string& line);

// Raw video memory written by a dump command.
std::vector<uint8_t> read_dump(const std::filesystem::path& file);
// The 2-bit colour of pixel (x, y) in a dump.
int dump_pixel(const std::vector<uint8_t>& dump, int x, int y);

// Runs any command line; returns its exit status and output.
ReplayResult run_command(const std::vector<std::string>& argv, const std::string& input = "");
