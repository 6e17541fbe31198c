#include "desktop/play_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>
#include <vector>

#include "desktop/course_copy.h"
#include "desktop/xdg_dirs.h"
#include "menus/course_list.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// A directory the game plays in holds the course every edition plays.
constexpr const char* kCourseDir = kLimitedEditionCourse;
constexpr const char* kHomeVariable = "DIVOTCRAFT_HOME";

// A shipped course file in the play directory is the shipped one: a copy that
// differs, older or newer, is replaced (a player's own course has a name of
// its own); whichever of several games starting at once renames last, the
// bytes are the same. A copy the player protected stays, as the game's own
// files do; the game plays what is there.
void stage_course(const fs::path& course, const fs::path& target) {
  std::vector<std::string> names;
  for (const fs::directory_entry& file : fs::directory_iterator(course)) {
    if (file.is_regular_file()) names.push_back(file.path().filename().string());
  }
  fs::create_directories(target);
  remove_stale_temporary_files(target.string(), names);
  for (const std::string& name : copy_course_folder(course, target, names)) {
    std::cerr << "divotcraft: cannot put the shipped " << (target / name).string()
              << " in place; it stays\n";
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

PlayDir choose_play_dir(const std::string& dir_option, const fs::path& current) {
  if (!dir_option.empty()) return {fs::absolute(current / dir_option), true};
  const char* home = std::getenv(kHomeVariable);
  if (home && *home) return {fs::absolute(current / home), true};
  std::error_code error;
  if (fs::is_directory(current / kCourseDir, error)) return {current, false};
  return {user_data_dir(), true};
}

std::string prepare_play_dir(const PlayDir& dir, const std::optional<fs::path>& share) {
  if (dir.path.empty()) return "no home directory to play in (set HOME or use --dir)";
  const std::string named = "the play directory " + dir.path.string();
  std::error_code error;
  const fs::file_status status = fs::status(dir.path, error);
  if (fs::exists(status)) {
    if (fs::is_fifo(status)) return named + " is a FIFO, not a directory";
    if (!fs::is_directory(status)) return named + " is not a directory";
  } else if (!fs::create_directories(dir.path, error) && error) {
    return "cannot make " + named + ": " + error.message();
  }
  if (::access(dir.path.c_str(), W_OK | X_OK) != 0) {
    // Nothing can be copied in, but a course already there plays (read-only).
    if (fs::is_directory(dir.path / kCourseDir, error)) return "";
    return named + " is not writable";
  }
  try {
    if (!dir.stage || !share) return "";
    for (const fs::directory_entry& course : fs::directory_iterator(*share)) {
      if (!course.is_directory()) continue;
      stage_course(course.path(), dir.path / course.path().filename());
    }
  } catch (const fs::filesystem_error& failure) {
    return "cannot copy the course into " + named + ": " + failure.code().message();
  }
  return "";
}
