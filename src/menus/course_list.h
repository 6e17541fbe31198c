// The course list: the one place that names the courses. "COURSES.LK" holds
// the list the player keeps; without one the game offers the default courses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

inline constexpr int kMaxCourses = 10;
inline constexpr const char* kDefaultCourses[] = {"POMPANO", "MALIBU", "MAUI"};
// The course the limited edition always plays, whatever the list says.
inline constexpr const char* kLimitedEditionCourse = kDefaultCourses[0];

struct CourseList {
  char names[kMaxCourses][kNameChars + 1];
  int16_t count;
};

// "COURSES.LK" as words, at most 10, each cut to 8 characters; the default
// names when the file yields none.
CourseList read_course_list();
// The same from the file's contents (nullopt: no file).
CourseList course_list_from(const std::optional<std::string>& text);
CourseList default_course_list();
// Whether name is one of the list's.
bool course_listed(const CourseList& list, std::string_view name);
// Appends name (cut to 8 characters); false when the list is full or holds it.
bool add_course(CourseList& list, std::string_view name);
// Removes the course at index; an emptied list is the default one again.
void delete_course(CourseList& list, int16_t index);
// The list as "COURSES.LK" holds it, one name a line.
std::string course_list_text(const CourseList& list);
bool save_course_list(const CourseList& list);
