// COURSES.LK as the course screen reads it.
#include <cstdlib>
#include <cstring>

#include "fuzz_files.h"
#include "game/round.h"
#include "menus/course_select.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  enter_scratch_directory();
  put_game_file("COURSES.LK", data, size);
  reset_all_state();
  const CourseList list = read_course_list();
  // Holds for every input, so even an empty file must come back as at least one course.
  if (list.count < 1 || list.count > kMaxCourses) std::abort();
  for (int16_t i = 0; i < list.count; ++i) {
    // memchr stays inside the field, where strlen would run on past a missing terminator.
    if (std::memchr(list.names[i], '\0', sizeof list.names[i]) == nullptr) std::abort();
  }
  return 0;
}
