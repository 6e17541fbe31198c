/*
 * Holds the course names in fixed slots with a count, and converts them to and from the text of
 * the list file. Reading and deleting both fall back to the default courses rather than leave an
 * empty list. Additions and deletions change only the list in memory until save_course_list writes
 * it.
 */
#include "menus/course_list.h"

#include <cstring>

#include "menus/words.h"
#include "platform/files.h"
#include "state/game_files.h"

namespace {

// The slot needs kNameChars + 1 bytes. With 8 characters kept, LONGCOURSE is stored as LONGCOUR.
void put_name(char* slot, std::string_view name) {
  const size_t kept = name.size() < kNameChars ? name.size() : kNameChars;
  std::memcpy(slot, name.data(), kept);
  slot[kept] = '\0';
}

}  // namespace

CourseList default_course_list() {
  CourseList list{};
  for (const char* name : kDefaultCourses) put_name(list.names[list.count++], name);
  return list;
}

CourseList read_course_list() { return course_list_from(read_text_file(kCourseListFileName)); }

CourseList course_list_from(const std::optional<std::string>& text) {
  CourseList list{};
  if (text) {
    WordReader words(*text);
    // Words after the tenth are left unread; repeated names are kept as they come.
    while (list.count < kMaxCourses) {
      const auto word = words.next();
      if (!word) break;
      put_name(list.names[list.count++], *word);
    }
  }
  return list.count == 0 ? default_course_list() : list;
}

bool course_listed(const CourseList& list, std::string_view name) {
  for (int16_t k = 0; k < list.count; ++k) {
    if (name == list.names[k]) return true;
  }
  return false;
}

bool add_course(CourseList& list, std::string_view name) {
  // The name is cut before the search because stored names are cut: LONGCOURSE counts as present
  // when LONGCOUR is.
  if (list.count >= kMaxCourses || course_listed(list, name.substr(0, kNameChars))) return false;
  put_name(list.names[list.count++], name);
  return true;
}

void delete_course(CourseList& list, int16_t index) {
  if (index < 0 || index >= list.count) return;
  // Deleting index 0 of three copies slot 1 to 0 and slot 2 to 1; the stale last slot then falls
  // outside the count.
  for (int16_t k = index; k + 1 < list.count; ++k) {
    std::memcpy(list.names[k], list.names[k + 1], sizeof list.names[k]);
  }
  --list.count;
  if (list.count == 0) list = default_course_list();
}

std::string course_list_text(const CourseList& list) {
  std::string text;
  for (int16_t k = 0; k < list.count; ++k) text.append(list.names[k]).append("\n");
  return text;
}

bool save_course_list(const CourseList& list) {
  return write_text_file(kCourseListFileName, course_list_text(list),
                         WriteCheck::ReadableAndWritable);
}
