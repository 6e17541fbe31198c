#include "menus/course_select.h"

#include <cstring>

#include "menus/words.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "state/random.h"

namespace {

constexpr const char* kCourseFile = "COURSES.LK";
constexpr const char* kDefaultCourses[] = {"POMPANO", "MALIBU", "MAUI"};
// This edition offers only the first course of the list, and always plays POMPANO.
constexpr int16_t kOfferedCourses = 1;
constexpr const char* kPlayedCourse = "POMPANO";
constexpr const char* kFirstHoleSuffix = ".1";

constexpr int kLabelX = 8, kNameX = 40, kFirstRowY = 50, kRowStep = 10;
constexpr int kTextColour = 3, kNameColour = 1, kBackground = 0;

void add_course(CourseList& list, std::string_view name) {
  char* slot = list.names[list.count++];
  const size_t kept = name.size() < kNameChars ? name.size() : kNameChars;
  std::memcpy(slot, name.data(), kept);
  slot[kept] = '\0';
}

}  // namespace

CourseList read_course_list() {
  CourseList list{};
  if (const auto text = read_text_file(kCourseFile)) {
    WordReader words(*text);
    while (list.count < kMaxCourses) {
      const auto word = words.next();
      if (!word) break;
      add_course(list, *word);
    }
  }
  if (list.count == 0) {
    for (const char* name : kDefaultCourses) add_course(list, name);
  }
  return list;
}

void run_course_screen(const CourseList& list) {
  print_at(8, 30, "enter your course selection:", kTextColour, kBackground);
  for (int k = 0; k < kMaxCourses; ++k) {
    const char label[] = {static_cast<char>('0' + k), ' ', '-', '\0'};
    print_at(kLabelX, kFirstRowY + kRowStep * k, label, kTextColour, kBackground);
  }
  print_at(8, 150, "a - add command not available", kTextColour, kBackground);
  print_at(8, 160, "d - delete command not available", kTextColour, kBackground);
  const int16_t offered = list.count < kOfferedCourses ? list.count : kOfferedCourses;
  for (int k = 0; k < offered; ++k) {
    print_at(kNameX, kFirstRowY + kRowStep * k, list.names[k], kNameColour, kBackground);
  }
  flush_keys();
  for (;;) {
    const uint8_t key = wait_key_stepping();
    if (key >= '0' && key < '0' + offered) return;
  }
}

// The hole number goes after the course word: at its first full stop, or
// after at most 8 characters.
void set_first_hole_file() {
  std::strcpy(game.current_hole_file, kPlayedCourse);
  size_t at = 0;
  while (at < kNameChars && game.current_hole_file[at] != '\0' &&
         game.current_hole_file[at] != '.') {
    ++at;
  }
  std::memcpy(game.current_hole_file + at, kFirstHoleSuffix, std::strlen(kFirstHoleSuffix) + 1);
}
