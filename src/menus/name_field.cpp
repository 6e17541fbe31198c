#include "menus/name_field.h"

#include "platform/platform.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/key_wait.h"

namespace {

// Wide enough to wipe any earlier name and the cell after it.
constexpr const char* kFieldBlanks = "             ";

// The character a key adds to a name of this kind; 0 for none.
char name_character(uint8_t key, NameKind kind) {
  const bool course = kind == NameKind::Course;
  if (key >= '0' && key <= '9') return static_cast<char>(key);
  if (key >= 'a' && key <= 'z') return static_cast<char>(course ? key - 'a' + 'A' : key);
  if (key >= 'A' && key <= 'Z') return static_cast<char>(course ? key : key - 'A' + 'a');
  return key == '.' && !course ? '.' : '\0';
}

}  // namespace

int16_t edit_name_field(uint16_t position, char* text, uint8_t background, uint8_t ink,
                        NameKind kind, int16_t length) {
  for (;;) {
    text[length] = '\0';
    print_text(position, kFieldBlanks, background, ink);
    if (length != 0) print_text(position, text, background, ink);
    const uint8_t key = wait_key_stepping_random();
    if (key == kKeyEnter) return length;
    if (key == kKeyBackspace) {
      if (length > 0) --length;
    } else if (length < kNameChars) {
      if (const char c = name_character(key, kind)) text[length++] = c;
    }
  }
}
