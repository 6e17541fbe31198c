/*
 * Works out which folders and hole files belong to a play directory's courses, from its course
 * list and the naming pattern of holes.
 */
#include "desktop/course_files.h"

#include <algorithm>

#include "menus/course_list.h"
#include "platform/files.h"
#include "state/game_files.h"
#include "state/game_state.h"

std::vector<std::string> course_folders(const std::filesystem::path& play_dir) {
  const CourseList list =
      course_list_from(read_host_file((play_dir / host_file_name(kCourseListFileName)).string()));
  // The edition's course goes in first, even when the list lacks it; the search below keeps a list
  // that names it from adding it twice.
  std::vector<std::string> folders{kLimitedEditionCourse};
  for (int16_t i = 0; i < list.count; ++i) {
    const std::string folder = host_file_name(list.names[i]);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  return folders;
}

std::vector<std::string> hole_file_names(const std::string& course) {
  std::vector<std::string> names;
  for (int hole = 1; hole <= kHoles; ++hole) names.push_back(course + "." + std::to_string(hole));
  return names;
}
