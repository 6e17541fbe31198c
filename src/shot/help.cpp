/*
 * Covers the play view with a table of the command keys, waits for a key and brings the view back
 * from the back buffer. The texts come from one constant table, while the arrow glyphs and the
 * flight-time signs are drawn separately on top. The caller redraws the turn lines afterwards,
 * because the back buffer may hold older ones.
 */
#include "shot/help.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/spans.h"
#include "platform/text.h"
#include "render/scene.h"
#include "state/edition.h"
#include "state/key_wait.h"

namespace {

constexpr int kKeyInk = 1;
constexpr int kTextInk = 3;
constexpr int kPaper = 2;
constexpr uint8_t kSignFill = 0x55;

struct HelpLine {
  int x, y;
  const char* text;
  int ink;
  const char* full_text = nullptr;  // the full edition's line, where it differs
};

// Each row of the list has its key text and its description as separate entries sharing a y, so
// moving a row means changing both. The row at y 74 starts with a comma at x 32 because the two
// arrow glyphs stand before it at 16 and 24.
constexpr HelpLine kHelpLines[] = {
    {84, 6, "commands available", kTextInk},
    {16, 26, "space bar", kKeyInk},
    {136, 26, "press 3 times to swing", kTextInk},
    {152, 38, "1 - starts swing", kTextInk},
    {152, 50, "2 - selects power", kTextInk},
    {152, 62, "3 - selects accuracy", kTextInk},
    {32, 74, ", 4, 6", kKeyInk},
    {136, 74, "aims direction of shot", kTextInk},
    {16, 86, "? or h", kKeyInk},
    {136, 86, "help menu", kTextInk},
    {16, 98, "pgup,pgdn, 8,2", kKeyInk},
    {136, 98, "selects club", kTextInk},
    {16, 110, "a", kKeyInk},
    {136, 110, "all scores- not avail", kTextInk, "all scores"},
    {16, 122, "esc", kKeyInk},
    {136, 122, "abort game- no save", kTextInk},
    {16, 134, "o", kKeyInk},
    {136, 134, "overhead view", kTextInk},
    {16, 146, "s", kKeyInk},
    {136, 146, "save game- not avail", kTextInk, "save game"},
    {16, 158, "t", kKeyInk},
    {136, 158, "change tune- not avail", kTextInk, "change tune"},
    {136, 172, "change ball flight time", kTextInk},
    {60, 188, "press any key to continue", kTextInk},
};

// The minus and plus in front of the flight-time line lie left of the play
// view, so they are drawn with the whole screen as the clip.
void draw_flight_time_signs() {
  // The clip is shared by the span drawing, so the play view's box has to be put back before
  // returning.
  const ClipBox play_view = ClipRect;
  ClipRect = ClipBox{0, 320, 0, 200};
  fill_span(172, 16, 21, kSignFill);
  fill_span(172, 32, 37, kSignFill);
  // The upright spans two rows above and below the bar at 172, in the middle two of its six
  // pixels.
  for (int16_t y = 170; y <= 174; ++y) fill_span(y, 34, 35, kSignFill);
  ClipRect = play_view;
}

}  // namespace

void show_help() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(kPaper));
  for (const HelpLine& line : kHelpLines) {
    // The full edition's text is null for lines that read the same in both editions.
    print_at(line.x, line.y, edition_text(line.text, line.full_text), line.ink, kPaper);
  }
  glyph_at(16, 74, kGlyphArrowLeft, kKeyInk, kPaper);
  glyph_at(24, 74, kGlyphArrowRight, kKeyInk, kPaper);
  draw_flight_time_signs();
  // Discards repeats of the help key, which would close the screen immediately.
  flush_keys();
  wait_key_stepping_random();
  show_back_buffer();
}
