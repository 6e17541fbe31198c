/*
 * Decides whether a recording would land on something the game owns in its play directory. Both
 * paths are resolved through their links first, then the recording's path relative to the play
 * directory is tested: a lone name against the game's files and hole files, a deeper path by its
 * first folder alone.
 */
#include "desktop/recording_target.h"

#include <algorithm>
#include <vector>

#include "desktop/course_files.h"
#include "platform/files.h"
#include "state/game_files.h"

namespace fs = std::filesystem;

namespace {

// DOS names are one file in any case; the lock beside a file is the game's too.
bool is_game_file(const std::string& name) {
  const std::string upper = host_file_name(name);
  return std::any_of(std::begin(kGameFiles), std::end(kGameFiles), [&](const GameFile& file) {
    const std::string game = host_file_name(file.name);
    return upper == game || upper == "." + game + ".LOCK";
  });
}

bool is_hole_file(const std::string& name, const std::vector<std::string>& courses) {
  return std::any_of(courses.begin(), courses.end(), [&](const std::string& course) {
    const std::vector<std::string> holes = hole_file_names(course);
    return std::find(holes.begin(), holes.end(), name) != holes.end();
  });
}

// within: a path inside the play directory, relative to it.
bool is_game_owned(const fs::path& within, const std::vector<std::string>& courses) {
  const std::string first = within.begin()->string();
  if (std::next(within.begin()) == within.end())
    return is_game_file(first) || is_hole_file(first, courses);
  return std::find(courses.begin(), courses.end(), first) != courses.end();
}

}  // namespace

std::string recording_target_problem(const fs::path& recording, const fs::path& play_dir) {
  std::error_code error;
  // weakly_canonical resolves the part of the path that exists and keeps the rest, so a recording
  // not yet written can be checked too.
  const fs::path target = fs::weakly_canonical(recording, error);
  if (error) return "cannot tell where the recording " + recording.string() + " leads";
  const fs::path play = fs::weakly_canonical(play_dir, error);
  if (error) return "cannot tell where " + play_dir.string() + " is";
  const fs::path within = target.lexically_relative(play);
  // A leading .. means outside: with play as /a/b, the target /a/c gives ../c, while /a/b/x gives
  // x and is looked at further.
  if (within.empty() || *within.begin() == "..") return "";
  if (!is_game_owned(within, course_folders(play))) return "";
  return "the recording " + recording.string() + " would replace the game's own file " +
         target.string();
}
