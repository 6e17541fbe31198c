/*
 * Brings named files of one folder up to date in another, comparing whole contents before writing
 * and again after a failed write, so that only names whose bytes are still wrong are returned.
 */
#include "desktop/course_copy.h"

#include "platform/files.h"

namespace fs = std::filesystem;

bool is_plain(const fs::path& path, fs::file_type type) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == type;
}

std::vector<std::string> copy_course_folder(const fs::path& from, const fs::path& to,
                                            const std::vector<std::string>& names) {
  std::vector<std::string> failed;
  for (const std::string& name : names) {
    // A name passed over here, or one that cannot be read, does not count as failed.
    if (!is_plain(from / name, fs::file_type::regular)) continue;
    const auto bytes = read_host_file((from / name).string());
    const std::string target = (to / name).string();
    if (!bytes || read_host_file(target) == bytes) continue;
    if (write_host_file(target, *bytes, WriteCheck::Writable, Links::Replace)) continue;
    // Another game starting at the same time may have put it there meanwhile.
    if (read_host_file(target) != bytes) failed.push_back(name);
  }
  return failed;
}
