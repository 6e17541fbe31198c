#include "desktop/play_dir.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCourseDir = "POMPANO";

// Beside the old copy, then renamed over it: a half-copied hole file is never
// left where the game reads it. The copy keeps the source's time, so an
// upgrade with newer files replaces it and nothing else does.
void copy_when_older(const fs::path& from, const fs::path& to) {
  const fs::file_time_type source_time = fs::last_write_time(from);
  std::error_code missing;
  const fs::file_time_type copy_time = fs::last_write_time(to, missing);
  if (!missing && copy_time >= source_time) return;
  fs::path temp = to;
  temp += ".new";
  try {
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing);
    fs::last_write_time(temp, source_time);
    fs::rename(temp, to);
  } catch (const fs::filesystem_error&) {
    fs::remove(temp, missing);
    throw;
  }
}

}  // namespace

fs::path program_path(const char* argv0) {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0, error);
  return self;
}

std::optional<fs::path> find_share_dir(const fs::path& program) {
  const fs::path bin = program.parent_path();
  for (const fs::path& candidate : {bin / DIVOTCRAFT_SHARE_FROM_BIN, bin / "courses"}) {
    std::error_code error;
    if (fs::is_directory(candidate / kCourseDir, error)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

fs::path user_data_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "divotcraft";
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/divotcraft";
  return {};
}

PlayDir choose_play_dir(const std::string& dir_option, const fs::path& current) {
  if (!dir_option.empty()) return {fs::absolute(dir_option), true};
  std::error_code error;
  if (fs::is_directory(current / kCourseDir, error)) return {current, false};
  return {user_data_dir(), true};
}

std::string prepare_play_dir(const PlayDir& dir, const std::optional<fs::path>& share) {
  if (dir.path.empty()) return "no home directory to play in (set HOME or use --dir)";
  try {
    fs::create_directories(dir.path);
    if (!dir.stage || !share) return "";
    for (const fs::directory_entry& course : fs::directory_iterator(*share)) {
      if (!course.is_directory()) continue;
      const fs::path target = dir.path / course.path().filename();
      fs::create_directories(target);
      for (const fs::directory_entry& file : fs::directory_iterator(course.path())) {
        if (file.is_regular_file()) copy_when_older(file.path(), target / file.path().filename());
      }
    }
  } catch (const fs::filesystem_error& error) {
    return error.what();
  }
  return "";
}
