/*
 * Builds the order form as plain text and writes it to a file behind a help hint. order_form_text
 * joins the fixed lines, the maker's indented address and a closing empty line; write_order_form
 * fills the screen, prints the hint, writes the text and fills the screen again.
 */
#include "title/order_form.h"

#include "platform/platform.h"
#include "platform/text.h"
#include "state/game_files.h"
#include "title/maker.h"

namespace {

constexpr const char* kAddressIndent = "     ";
constexpr int kScreenColour = 2;

// The form above the mailing address; each entry is one line.
constexpr const char* kFormLines[] = {
    "",
    "",
    "",
    " YES! I would love to own a full featured version of DIVOTCRAFT",
    " and the course architect program.  Please send the game to:",
    "",
    "",
    "",
    "",
    "",
    " I would like to purchase option:",
    "",
    "     1. DIVOTCRAFT CGA VELT",
    "        I understand that this is a cga only version;",
    "        however it is sufficient to meet my present",
    "        and future needs.  I am enclosing $15.",
    "",
    "     2. DIVOTCRAFT",
    "        I understand that this is an ega only version;",
    "        but includes the manual, packaging and",
    "        additional features. I am enclosing $20.",
    "",
    "     3. DIVOTCRAFT and DIVOTCRAFT CGA VELT",
    "        I want it all.  Two slightly different games",
    "        that I can use on my ega or vga system",
    "        today or that I can grow into when I upgrade",
    "        the cga system that I have today.  I have",
    "        enclosed $24.",
    "",
    " I own:               1. PC or Comp.   2. AT or Comp.   3. PS/2 or Comp.",
    "",
    " My graphics card is: 1. CGA or MCGA   2. EGA           3. VGA",
    "",
    " I received the demo of DIVOTCRAFT from:",
    "",
    "",
    "",
    "",
    "",
    " Mail your order to:",
    "",
};

// fill_rows takes a fill byte, not a colour number, hence solid_fill.
void fill_screen() { fill_rows(0, kScreenBytes, 0, 1, solid_fill(kScreenColour)); }

}  // namespace

std::string order_form_text() {
  std::string text;
  for (const char* line : kFormLines) {
    text += line;
    text += '\n';
  }
  for (const char* line : kMakerAddress) {
    text += kAddressIndent;
    text += line;
    text += '\n';
  }
  // 41 form lines, 3 address lines and this empty one make the 45.
  text += '\n';
  return text;
}

void write_order_form() {
  fill_screen();
  // The background equals the fill colour, so no box shows around the text.
  print_at(76, 100, "press h for help", 1, kScreenColour);
  write_text_file(kOrderFormFileName, order_form_text());
  // Wipes the hint, which thus stays up just as long as the write takes.
  fill_screen();
}
