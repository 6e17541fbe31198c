// The file and console services of the emulated PC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files in the current directory. Names are the game's own DOS names; they
// are case-insensitive and stored upper case, with '\' as the directory
// separator. Only regular files (or symbolic links to one) are read or
// written; anything else counts as a file that cannot be opened. Reads are
// bounded; writes replace the file atomically (through a temporary file named
// after the writer's process, and a flush of the directory), so a crash or a
// full disk never leaves a half-written file and a failed write keeps the old
// one. A rewritten file keeps its mode, and a link is written through to its
// target.
inline constexpr size_t kMaxFileBytes = 1 << 20;
std::string host_file_name(std::string_view dos_name);
std::optional<std::string> read_text_file(std::string_view dos_name);
// What an existing file must allow this user before it is replaced: a file the
// game also reads must stay readable, or the player's board or setups would be
// lost to a file the game could never have read.
enum class WriteCheck : uint8_t { Writable, ReadableAndWritable };
bool write_text_file(std::string_view dos_name, std::string_view contents,
                     WriteCheck check = WriteCheck::Writable);

// The same for a host path, taken as it is (the course tool's files). A read
// takes at most limit bytes. A write of a path that is a symbolic link writes
// its target, or replaces the link itself with the file.
enum class Links : uint8_t { WriteThrough, Replace };
std::optional<std::string> read_host_file(const std::string& path, size_t limit = kMaxFileBytes);
bool write_host_file(const std::string& path, std::string_view contents,
                     WriteCheck check = WriteCheck::Writable, Links links = Links::WriteThrough);

// Leftovers are named after the process that made them: its id in decimal
// digits, and whether it is gone (so what it left is no longer in use). Taken
// at start, before this process leaves anything of its own.
std::optional<long> process_id(std::string_view digits);
bool left_by_a_gone_process(long pid);

// Removes the temporary files that writers killed in the middle of a write
// left beside the named files (host names) of a directory ("": the current
// one). Files of a writer still running stay, and so does every other name.
void remove_stale_temporary_files(const std::string& directory,
                                  const std::vector<std::string>& names);

// An advisory lock, held while the object lives, that serialises the
// read-modify-write of one game file between programs sharing the directory.
// It locks a file beside the game's file (that one is replaced by every
// write); without a lock file (a read-only directory) it locks nothing. A
// lock another program keeps (a stopped one, a stuck network file system) is
// waited for at most kLockPatienceSeconds of wall-clock time, no retrace passing;
// then the lock is not taken, which is said on standard error.
inline constexpr int kLockPatienceSeconds = 5;
class FileLock {
 public:
  explicit FileLock(std::string_view dos_name);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Another program kept the lock too long: leave the file alone.
  bool timed_out() const { return timed_out_; }

 private:
  int fd_ = -1;
  bool timed_out_ = false;
};

// The console, used after leaving graphics mode.
void console_print(std::string_view text);
