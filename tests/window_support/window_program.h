// The game run as a player runs it, in a window on an X server (Xvfb in the
// test command), driven by xdotool.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Runs an xdotool command line; its output.
std::string xdotool(const std::string& args);
// Runs a shell command; its standard output.
std::string shell_output(const std::string& command);

class WindowProgram {
 public:
  // Starts the game with args in dir; its output goes to files there.
  WindowProgram(const std::filesystem::path& dir, const std::vector<std::string>& args,
                const std::vector<std::string>& env = {});
  ~WindowProgram();
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  // The X window, once it is mapped.
  std::string window();
  // Gives the window the keyboard, as a click on it would (through the window
  // manager).
  void focus();
  // Saves the screen with F12 until it shows the picture in want_png.
  bool shows(const std::string& want_png, std::chrono::seconds patience);
  // The exit status, or -1 when it did not exit in time.
  int wait_exit(std::chrono::seconds patience);
  std::string out() const;
  std::string err() const;
  pid_t pid() const { return pid_; }

 private:
  std::filesystem::path dir_;
  pid_t pid_ = 0;
  std::string window_;
};
