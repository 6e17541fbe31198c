// Standard error sent to /dev/null while the object lives: the sound
// libraries under SDL print their own errors while they look for a device,
// where the game prints one line of its own.
#pragma once

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};
