// File and console services. DOS names are case-insensitive; on this system
// every game file is kept under its upper-case name, so "score.lk" and
// "SCORE.LK" are one file.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/machine.h"

std::string host_file_name(std::string_view dos_name) {
  std::string name;
  name.reserve(dos_name.size());
  for (char c : dos_name) {
    name.push_back(c == '\\' ? '/'
                             : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return name;
}

std::optional<std::string> read_text_file(std::string_view dos_name) {
  const std::string name = host_file_name(dos_name);
  FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string contents;
  char chunk[4096];
  size_t got;
  while (contents.size() < kMaxFileBytes && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    contents.append(chunk, got);
  }
  std::fclose(file);
  if (contents.size() > kMaxFileBytes) contents.resize(kMaxFileBytes);
  return contents;
}

namespace {

bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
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

}  // namespace

// Write beside the old file, then rename over it: the old file stays whole
// until the new one is complete on disk.
bool write_text_file(std::string_view dos_name, std::string_view contents) {
  const std::string name = host_file_name(dos_name);
  std::string temp = name + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const mode_t umask_bits = ::umask(0);
  ::umask(umask_bits);
  ::fchmod(fd, 0666 & ~umask_bits);
  const bool written = write_all(fd, contents) && flush_to_disk(fd);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), name.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  file_written();
  return true;
}

void console_print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
