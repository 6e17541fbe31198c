/*
 * Runs the course screen as a key loop over the caller's list, and builds the file name of a
 * course's first hole. A digit within the offered range ends the loop and is returned as an index.
 * In the full edition, a and d change the list, save it and redraw the names, and the loop then
 * goes on with the changed list. Question, answer and clearing share one screen line.
 */
#include "menus/course_select.h"

#include <cstring>

#include "menus/name_field.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "sound/sound.h"
#include "state/edition.h"
#include "state/key_wait.h"

namespace {

// The limited edition offers only the first course of the list.
constexpr int16_t kLimitedOffer = 1;
constexpr const char* kFirstHoleSuffix = ".1";

constexpr int kLabelX = 8, kNameX = 40, kFirstRowY = 50, kRowStep = 10;
constexpr int kCommandX = 8, kAddY = 150, kDeleteY = 160;
// The full edition's questions, on the free line below the commands.
constexpr int kAskX = 8, kAskY = 180, kAnswerX = 168;
constexpr int kTextColour = 3, kNameColour = 1, kBackground = 0;
constexpr const char* kRowBlanks = "        ";
constexpr const char* kLineBlanks = "                                       ";

// Ten rows run from y 50 to 140, which ends them just above the add command at 150.
int row_y(int k) { return kFirstRowY + kRowStep * k; }

// The number of courses that can be drawn and chosen: all of them in the full edition, otherwise
// one at most.
int16_t offered(const CourseList& list) {
  return full_edition() ? list.count : (list.count < kLimitedOffer ? list.count : kLimitedOffer);
}

void draw_names(const CourseList& list) {
  // All ten rows are wiped first, because after a deletion a row may hold a shorter name or none.
  for (int k = 0; k < kMaxCourses; ++k) {
    print_at(kNameX, row_y(k), kRowBlanks, kNameColour, kBackground);
  }
  for (int k = 0; k < offered(list); ++k) {
    print_at(kNameX, row_y(k), list.names[k], kNameColour, kBackground);
  }
}

// The short tone of a key without a meaning, heard although the sound
// options are not yet set at this point of the setup.
void refuse() { play_sound(Sound::Refused); }

void ask(const char* question) { print_at(kAskX, kAskY, question, kTextColour, kBackground); }

void clear_question() { print_at(kAskX, kAskY, kLineBlanks, kTextColour, kBackground); }

void add_asked_course(CourseList& list) {
  // A full list is refused before the question is asked, so nobody types a name that cannot be
  // kept.
  if (list.count >= kMaxCourses) return refuse();
  ask("name of the course:");
  char name[kNameChars + 1] = "";
  // The starting length of 0 opens an empty field; the default of 1 would count a character
  // already in it.
  const int16_t length =
      edit_name_field(text_position(kAnswerX, kAskY), name, solid_fill(kBackground),
                      solid_fill(kNameColour), NameKind::Course, 0);
  clear_question();
  // Enter on an empty field cancels the addition without a tone.
  if (length == 0) return;
  // The list has room at this point, so a refusal here means the name is already in it.
  if (!add_course(list, name)) return refuse();
  save_course_list(list);
  draw_names(list);
}

void delete_asked_course(CourseList& list) {
  ask("delete course number:");
  const uint8_t key = wait_key_stepping_random();
  clear_question();
  // With three courses, 0, 1 and 2 delete, and any other key cancels silently. Even ten courses
  // need only the digits 0 to 9.
  if (key < '0' || key >= '0' + list.count) return;
  delete_course(list, static_cast<int16_t>(key - '0'));
  save_course_list(list);
  draw_names(list);
}

}  // namespace

int16_t run_course_screen(CourseList& list) {
  print_at(8, 30, "enter your course selection:", kTextColour, kBackground);
  for (int k = 0; k < kMaxCourses; ++k) {
    const char label[] = {static_cast<char>('0' + k), ' ', '-', '\0'};
    print_at(kLabelX, row_y(k), label, kTextColour, kBackground);
  }
  print_at(kCommandX, kAddY, edition_text("a - add command not available", "a - add command"),
           kTextColour, kBackground);
  print_at(kCommandX, kDeleteY,
           edition_text("d - delete command not available", "d - delete command"), kTextColour,
           kBackground);
  draw_names(list);
  flush_keys();
  for (;;) {
    const uint8_t key = wait_key_stepping_random();
    // The limit is worked out again for each key, so a course just added can be chosen at once and
    // a deleted place no longer can.
    if (key >= '0' && key < '0' + offered(list)) return static_cast<int16_t>(key - '0');
    if (!full_edition()) continue;
    if (key == 'a' || key == 'A') add_asked_course(list);
    if (key == 'd' || key == 'D') delete_asked_course(list);
  }
}

// The hole number goes after the course word: at its first full stop, or
// after at most 8 characters.
void set_first_hole_file(const char* course) {
  // strncpy writes no terminator when the course has 8 or more characters, so the next line sets
  // one.
  std::strncpy(game.current_hole_file, course, kNameChars);
  game.current_hole_file[kNameChars] = '\0';
  size_t at = 0;
  while (at < kNameChars && game.current_hole_file[at] != '\0' &&
         game.current_hole_file[at] != '.') {
    ++at;
  }
  // Copies the suffix with its terminator over whatever follows: MAUI gives MAUI.1, and MY.COURSE,
  // cut to MY.COURS, stops at index 2 and gives MY.1. A name of 8 characters needs 11 bytes in
  // all.
  std::memcpy(game.current_hole_file + at, kFirstHoleSuffix, std::strlen(kFirstHoleSuffix) + 1);
}
