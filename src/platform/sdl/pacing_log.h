// The window's pacing, one line a retrace: when it was due, when the game got
// there, and whether a new picture was shown ("deadline reached presented",
// in nanoseconds of the system's monotonic clock, CLOCK_MONOTONIC on Linux,
// so that another program can set them against its own). For measuring, not
// for play.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class PacingLog {
 public:
  // Times are given in ticks of a counter of `frequency` ticks a second that
  // reads `now` at the call. False when the file cannot be written (the
  // reason is on stderr).
  bool open(const std::string& path, uint64_t frequency, uint64_t now);
  void record(uint64_t deadline, uint64_t reached, bool presented);

 private:
  int64_t nanoseconds(uint64_t ticks) const;

  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Close> file_;
  uint64_t frequency_ = 1;
  uint64_t anchor_ticks_ = 0;
  int64_t anchor_ns_ = 0;
};
