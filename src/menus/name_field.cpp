#include "menus/name_field.h"

#include "platform/platform.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/random.h"

namespace {

// Wide enough to wipe any earlier name and the cell after it.
constexpr const char* kFieldBlanks = "             ";

bool name_character(uint8_t key) {
  return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z') || key == '.';
}

}  // namespace

int16_t edit_name_field(uint16_t position, char* text, uint8_t background, uint8_t ink) {
  int16_t length = 1;
  for (;;) {
    text[length] = '\0';
    print_text(position, kFieldBlanks, background, ink);
    if (length != 0) print_text(position, text, background, ink);
    const uint8_t key = wait_key_stepping();
    if (key == kKeyEnter) return length;
    if (key == kKeyBackspace) {
      if (length > 0) --length;
    } else if (length < kNameChars) {
      if (name_character(key)) {
        text[length++] = static_cast<char>(key);
      } else if (key >= 'A' && key <= 'Z') {
        text[length++] = static_cast<char>(key - 'A' + 'a');
      }
    }
  }
}
