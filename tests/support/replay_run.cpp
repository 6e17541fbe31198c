/*
 * Runs a command line through the shell and collects its exit status and output, with helpers to
 * pick apart state lines and screen dumps. A replay test fills a ScratchDir, passes its script on
 * standard input, then reads the result's text or the files left in the directory. Input and
 * output travel through temporary files that run_command removes before it returns, while the
 * scratch directory lasts as long as its object.
 */
#include "support/replay_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a caller cannot tell it from an empty
// file.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the string is closed, a quote escaped, and
      // the string reopened: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

std::vector<std::string> ReplayResult::state_lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("state ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

ScratchDir::ScratchDir() {
  std::random_device seed;
  const fs::path base = fs::temp_directory_path();
  for (;;) {
    path_ = base / ("divotcraft-test-" + std::to_string(seed()));
    // create_directory returns false when the name is already taken, and another number is tried;
    // other failures throw.
    if (fs::create_directory(path_)) break;
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may have taken away the owner's rights to the directory, which would stop the removal.
  // Errors go to the ignored code because a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& contents) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary);
  out << contents;
}

std::string ScratchDir::read(const std::string& name) const { return slurp(path_ / name); }

bool ScratchDir::exists(const std::string& name) const { return fs::exists(path_ / name); }

ReplayResult run_command(const std::vector<std::string>& argv, const std::string& input) {
  static int serial = 0;
  const fs::path base =
      fs::temp_directory_path() /
      ("divotcraft-cmd-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  const fs::path in = base.string() + ".in", out = base.string() + ".out",
                 err = base.string() + ".err";
  std::ofstream(in, std::ios::binary) << input;
  std::string command;
  for (const auto& arg : argv) command += quote(arg) + " ";
  // Appended piece by piece: GCC 12 misreads "literal" + std::string&& as an overlapping copy.
  for (const std::string& piece : {std::string("<"), quote(in.string()), std::string(" >"),
                                   quote(out.string()), std::string(" 2>"), quote(err.string())})
    command += piece;
  const int raw = std::system(command.c_str());
  ReplayResult result;
  // WEXITSTATUS means something only after a normal exit; otherwise the status is -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = slurp(out);
  result.err = slurp(err);
  fs::remove(in);
  fs::remove(out);
  fs::remove(err);
  return result;
}

ReplayResult run_replay_script(const ScratchDir& dir, const std::string& script,
                               const std::vector<std::string>& extra_args) {
  std::vector<std::string> argv{DIVOTCRAFT_REPLAY, "--dir", dir.path().string()};
  argv.insert(argv.end(), extra_args.begin(), extra_args.end());
  argv.push_back("-");
  return run_command(argv, script);
}

std::string state_field(const std::string& line, const std::string& name) {
  // The leading space makes the name match whole: "hole" does not find "current_hole=".
  const std::string key = " " + name + "=";
  const size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const size_t start = at + key.size();
  // For the last field find gives npos, and the huge count that results is cut at the end of the
  // line. In "state a=1 b=2", b starts at 12 and yields "2".
  return line.substr(start, line.find(' ', start) - start);
}

std::string without_frame(const std::string& line) {
  const size_t at = line.find(" frame=");
  if (at == std::string::npos) return line;
  // Starts one past the match, whose first character is itself a space. "state a=1 frame=40 b=2"
  // becomes "state a=1 b=2".
  const size_t next = line.find_first_of(" \n", at + 1);
  return line.substr(0, at) + (next == std::string::npos ? "" : line.substr(next));
}

std::vector<uint8_t> read_dump(const fs::path& file) {
  const std::string bytes = slurp(file);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

int dump_pixel(const std::vector<uint8_t>& dump, int x, int y) {
  const size_t offset = pixel_offset(x, y);
  if (offset >= dump.size()) throw std::out_of_range("pixel outside the dump");
  // Four pixels share a byte, the leftmost in the top two bits: x 5 has remainder 1 and is shifted
  // down by 4.
  return (dump[offset] >> (6 - 2 * (x % 4))) & 3;
}
