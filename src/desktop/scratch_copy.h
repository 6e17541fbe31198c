// A private copy of the play directory, for watching a round: the script may
// put its own files in place, and the game writes its files there, but the
// player's own are never touched. It holds only what the game reads, is named
// after the watching process, and is removed with everything in it at the end;
// the copies of watchers that died before they could remove theirs are
// removed by the next one.
#pragma once

#include <filesystem>
#include <string>

class ScratchCopy {
 public:
  explicit ScratchCopy(const std::filesystem::path& play_dir);
  ~ScratchCopy();
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;
  // Absolute; empty when the copy could not be made (see error()).
  const std::filesystem::path& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::filesystem::path path_;
  std::string error_;
};
