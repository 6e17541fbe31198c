// The course selection screen.
#pragma once

#include <cstdint>

#include "menus/course_list.h"

// Shows the offered courses below the player prompt and waits for a choice;
// returns the chosen course's place in the list. In the full edition every
// course of the list is offered, and a and d add a course to the list or
// delete one from it, keeping "COURSES.LK".
int16_t run_course_screen(CourseList& list);

// Sets current_hole_file to the first hole of the course.
void set_first_hole_file(const char* course);
