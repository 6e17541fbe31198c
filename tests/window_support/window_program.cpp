/*
 * Runs the game as a child process and watches it from outside. The constructor forks and starts
 * the program in the given directory, with its output going to two files there; the other methods
 * find its window and send it keys through xdotool, compare its screenshots and collect its exit
 * status. They share the process id, which must stay set until the child has been waited for.
 */
#include "window_support/window_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kScreenshot = "divotcraft-0001.png";
constexpr const char* kScreenshotDir = "Pictures/divotcraft";  // under the HOME it is given

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string shell_output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), got);
  ::pclose(pipe);
  return out;
}

std::string xdotool(const std::string& args) { return shell_output("xdotool " + args); }

WindowProgram::WindowProgram(const fs::path& dir, const std::vector<std::string>& args,
                             const std::vector<std::string>& env)
    : dir_(dir) {
  pid_ = ::fork();
  // The parent returns here at once, so the game may still be starting when the first method is
  // called.
  if (pid_ != 0) return;
  if (::chdir(dir.c_str()) != 0) ::_exit(127);
  const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  // Settings and screenshots stay in the directory too, unless env says otherwise.
  ::setenv("HOME", dir.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  // putenv keeps the pointer instead of copying; the strings in env last until execv replaces the
  // process.
  for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv{const_cast<char*>(DIVOTCRAFT_GAME)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(DIVOTCRAFT_GAME, argv.data());
  ::_exit(127);
}

WindowProgram::~WindowProgram() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

std::string WindowProgram::window() {
  if (window_.empty()) {
    std::istringstream ids(
        xdotool("search --sync --pid " + std::to_string(pid_) + " --name '^divotcraft$'"));
    // Takes the first id if several are printed; with none, window_ stays empty and the next call
    // searches again.
    ids >> window_;
  }
  return window_;
}

void WindowProgram::focus() { xdotool("windowactivate --sync " + window()); }

bool WindowProgram::shows(const std::string& want_png, std::chrono::seconds patience) {
  const fs::path shot = dir_ / kScreenshotDir / kScreenshot;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    // With the old picture gone, one found below comes from a later key press.
    fs::remove(shot);
    xdotool("key F12");
    for (int tries = 0; tries < 50 && !fs::exists(shot); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The file can exist before it is fully written; a partial read just fails the comparison and
    // another round follows.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (fs::exists(shot) && slurp(shot) == want_png) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return false;
}

int WindowProgram::wait_exit(std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // Once reaped, the id may be reused by the system, so the destructor must not signal it.
      pid_ = 0;
      // An exit with 3 gives 3; death by a signal gives -1, as does running out of time.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return -1;
}

std::string WindowProgram::out() const { return slurp(dir_ / "out.txt"); }
std::string WindowProgram::err() const { return slurp(dir_ / "err.txt"); }
