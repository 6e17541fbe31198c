#include "desktop/scratch_copy.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "desktop/course_copy.h"
#include "desktop/course_files.h"
#include "platform/files.h"
#include "state/game_files.h"

namespace fs = std::filesystem;

namespace {

// divotcraft-watch-<pid>-XXXXXX in the temporary directory.
constexpr std::string_view kCopyPrefix = "divotcraft-watch-";

// A plain file (never a link) the player may read, at most as much of it as
// the game reads; anything else is left out, so the game finds it missing, as
// it would have.
void copy_file_in(const fs::path& from, const fs::path& to) {
  if (!is_plain(from, fs::file_type::regular)) return;
  const auto bytes = read_host_file(from.string());
  if (!bytes) return;
  std::ofstream out(to, std::ios::binary);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  if (!out) throw std::runtime_error("cannot write " + to.string());
}

void copy_into(const fs::path& play_dir, const fs::path& copy) {
  for (const GameFile& file : kGameFiles) {
    const std::string name = host_file_name(file.name);
    copy_file_in(play_dir / name, copy / name);
  }
  for (const std::string& course : course_folders(play_dir)) {
    const std::vector<std::string> holes = hole_file_names(course);
    for (const std::string& hole : holes) copy_file_in(play_dir / hole, copy / hole);
    if (!is_plain(play_dir / course, fs::file_type::directory)) continue;
    fs::create_directory(copy / course);
    if (!copy_course_folder(play_dir / course, copy / course, holes).empty())
      throw std::runtime_error("cannot write the copy of " + course);
  }
}

// The watcher's process id from its copy's name.
std::optional<long> watcher_of(std::string_view name) {
  if (!name.starts_with(kCopyPrefix)) return std::nullopt;
  name.remove_prefix(kCopyPrefix.size());
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
  return process_id(name.substr(0, dash));
}

// This user's copies whose watchers are gone: killed, or their terminal closed
// while the copy was being made.
void remove_dead_copies(const fs::path& temp) {
  std::error_code error;
  for (fs::directory_iterator it(temp, error), end; !error && it != end; it.increment(error)) {
    const auto watcher = watcher_of(it->path().filename().string());
    struct stat info;
    if (!watcher || !left_by_a_gone_process(*watcher) || ::lstat(it->path().c_str(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
      continue;
    }
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

}  // namespace

ScratchCopy::ScratchCopy(const fs::path& play_dir) {
  std::error_code error;
  // Absolute: the game enters the copy, and it is removed from there.
  const fs::path temp = fs::absolute(fs::temp_directory_path(error), error);
  if (error) {
    error_ = "no temporary directory to watch in";
    return;
  }
  remove_dead_copies(temp);
  std::string pattern =
      (temp / (std::string(kCopyPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    error_ = "cannot make a scratch directory to watch in";
    return;
  }
  path_ = pattern;
  try {
    copy_into(play_dir, path_);
  } catch (const std::exception& failure) {
    error_ = failure.what();
    fs::remove_all(path_, error);
    path_.clear();
  }
}

ScratchCopy::~ScratchCopy() {
  std::error_code error;
  if (!path_.empty()) fs::remove_all(path_, error);
}
