// The course list and the course selection screen.
#pragma once

#include <cstdint>

#include "state/game_state.h"

inline constexpr int kMaxCourses = 10;

struct CourseList {
  char names[kMaxCourses][kNameChars + 1];
  int16_t count;
};

// "COURSES.LK" as words, at most 10, each cut to 8 characters; the default
// names when the file yields none.
CourseList read_course_list();

// Shows the offered courses below the player prompt and waits for a choice.
void run_course_screen(const CourseList& list);

// Sets current_hole_file to the first hole of the course this edition plays.
void set_first_hole_file();
