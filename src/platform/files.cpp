// File and console services. DOS names are case-insensitive; on this system
// every game file is kept under its upper-case name, so "score.lk" and
// "SCORE.LK" are one file.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/machine.h"

namespace {

constexpr const char* kTemporarySuffix = ".tmp";

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting whether the close (which can report a failed write) succeeded.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string base_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".SCORE.LK.1234.tmp" beside "SCORE.LK": hidden, and named after its writer
// so a later start can tell whether the writer is gone.
std::string temporary_name(const std::string& target) {
  return directory_of(target) + "." + base_of(target) + "." + std::to_string(::getpid()) +
         kTemporarySuffix;
}

// The writer's process id when name is a temporary file of the file target.
std::optional<long> temporary_file_writer(std::string_view name, std::string_view target) {
  const std::string_view suffix = kTemporarySuffix;
  if (!name.starts_with('.') || !name.ends_with(suffix)) return std::nullopt;
  name.remove_prefix(1);
  name.remove_suffix(suffix.size());
  if (!name.starts_with(target) || name.size() < target.size() + 2 || name[target.size()] != '.') {
    return std::nullopt;
  }
  return process_id(name.substr(target.size() + 1));
}

bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contents.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The browser's storage is flushed as a whole once the rename is done (see
// file_written); flushing it here as well would store the temporary file.
bool flush_to_disk(int fd) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(fd);
  return true;
#else
  return ::fsync(fd) == 0;
#endif
}

// The renamed entry reaches the disk only when its directory does. The file
// itself is already replaced, so a failure here is not a failed write.
void flush_directory(const std::string& target) {
  const std::string directory = directory_of(target);
  const Descriptor fd(
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) flush_to_disk(fd.get());
}

// The file a write replaces, and the mode it is given.
struct WriteTarget {
  std::string path;
  std::optional<mode_t> mode;  // the old file's; a new file takes the umask's
};

// A missing file is created; an existing one must be a regular file (or a
// link to one, replaced at its target or itself) that this user may replace.
std::optional<WriteTarget> write_target(const std::string& path, WriteCheck check, Links links) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return std::nullopt;
    return WriteTarget{path, std::nullopt};
  }
  if (S_ISLNK(info.st_mode) && links == Links::Replace) return WriteTarget{path, std::nullopt};
  std::string target = path;
  if (S_ISLNK(info.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real || ::stat(real.get(), &info) != 0) return std::nullopt;
    target = real.get();
  }
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  const int needed = check == WriteCheck::ReadableAndWritable ? R_OK | W_OK : W_OK;
  if (::access(target.c_str(), needed) != 0) return std::nullopt;
  return WriteTarget{target, info.st_mode & 07777};
}

int create_temporary(const std::string& temp) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Named after this process, so left by an earlier one with the same id.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), kFlags, 0666);
  }
  return fd;
}

}  // namespace

std::optional<long> process_id(std::string_view digits) {
  constexpr size_t kMaxPidDigits = 9;
  if (digits.empty() || digits.size() > kMaxPidDigits) return std::nullopt;
  long pid = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    pid = pid * 10 + (c - '0');
  }
  if (pid <= 0) return std::nullopt;
  return pid;
}

// Nothing this process leaves is under way when it looks, so a leftover named
// after its own id was left by an earlier process that had the same id.
bool left_by_a_gone_process(long pid) {
  return pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

std::string host_file_name(std::string_view dos_name) {
  std::string name;
  name.reserve(dos_name.size());
  for (char c : dos_name) {
    name.push_back(c == '\\' ? '/'
                             : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return name;
}

// Opened without blocking, so a FIFO or a device cannot stall the game; it is
// then refused like a missing file.
std::optional<std::string> read_host_file(const std::string& path, size_t limit) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info;
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string contents;
  char chunk[4096];
  while (contents.size() < limit) {
    const size_t want = std::min(sizeof chunk, limit - contents.size());
    const ssize_t got = ::read(fd.get(), chunk, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    contents.append(chunk, static_cast<size_t>(got));
  }
  return contents;
}

std::optional<std::string> read_text_file(std::string_view dos_name) {
  return read_host_file(host_file_name(dos_name));
}

// Write beside the old file, flush, rename over it, flush the directory: the
// old file stays whole until the new one is complete on disk.
bool write_host_file(const std::string& path, std::string_view contents, WriteCheck check,
                     Links links) {
  const auto target = write_target(path, check, links);
  if (!target) return false;
  const std::string temp = temporary_name(target->path);
  Descriptor fd(create_temporary(temp));
  if (fd.get() < 0) return false;
  const bool written = (!target->mode || ::fchmod(fd.get(), *target->mode) == 0) &&
                       write_all(fd.get(), contents) && flush_to_disk(fd.get());
  if (!fd.close() || !written || std::rename(temp.c_str(), target->path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  flush_directory(target->path);
  file_written();
  return true;
}

bool write_text_file(std::string_view dos_name, std::string_view contents, WriteCheck check) {
  return write_host_file(host_file_name(dos_name), contents, check);
}

void remove_stale_temporary_files(const std::string& directory,
                                  const std::vector<std::string>& names) {
  struct CloseDir {
    void operator()(DIR* dir) const { ::closedir(dir); }
  };
  const std::string prefix =
      directory.empty() || directory.ends_with('/') ? directory : directory + "/";
  const std::unique_ptr<DIR, CloseDir> dir(::opendir(prefix.empty() ? "." : prefix.c_str()));
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    for (const std::string& name : names) {
      const auto writer = temporary_file_writer(entry->d_name, name);
      if (!writer || !left_by_a_gone_process(*writer)) continue;
      const std::string path = prefix + entry->d_name;
      struct stat info;
      if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
  }
}

// Another program's lock is looked at again this often while it lasts.
constexpr std::chrono::milliseconds kLockRetry{20};

FileLock::FileLock(std::string_view dos_name) {
  file_lock_changed(true);
  const std::string name = host_file_name(dos_name);
  const std::string lock = directory_of(name) + "." + base_of(name) + ".lock";
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) fd_ = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) return;
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::seconds(kLockPatienceSeconds);
  // A lock that fails otherwise (no locks on this file system) locks nothing.
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
    if (std::chrono::steady_clock::now() >= give_up) {
      std::fprintf(stderr,
                   "divotcraft: %s stayed locked by another program; it is left as it was\n",
                   name.c_str());
      timed_out_ = true;
      break;
    }
    try {
      file_lock_waiting();
    } catch (...) {
      ::close(fd_);
      file_lock_changed(false);
      throw;
    }
    std::this_thread::sleep_for(kLockRetry);
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
  file_lock_changed(false);
}

void console_print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
