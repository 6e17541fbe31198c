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

}  // namespace

std::string recording_target_problem(const fs::path& recording, const fs::path& play_dir) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(recording, error);
  if (error) return "cannot tell where the recording " + recording.string() + " leads";
  const fs::path play = fs::weakly_canonical(play_dir, error);
  if (error) return "cannot tell where " + play_dir.string() + " is";
  const fs::path within = target.lexically_relative(play);
  if (within.empty() || *within.begin() == "..") return "";
  const std::string first = within.begin()->string();
  const std::vector<std::string> courses = course_folders(play);
  const bool game_owned =
      std::next(within.begin()) == within.end()
          ? is_game_file(first) ||
                std::any_of(courses.begin(), courses.end(),
                            [&](const std::string& course) {
                              const auto holes = hole_file_names(course);
                              return std::find(holes.begin(), holes.end(), first) != holes.end();
                            })
          : std::find(courses.begin(), courses.end(), first) != courses.end();
  if (!game_owned) return "";
  return "the recording " + recording.string() + " would replace the game's own file " +
         target.string();
}
