// Expected pictures of the turn display, from its layout.
#pragma once

#include <cstdint>

#include "platform/spans.h"
#include "platform/text.h"
#include "render/ball_sprite.h"
#include "render/polygon.h"
#include "shot/screen_fixture.h"

// The panel's colour at (x, y): later areas lie over earlier ones; -1 where
// the panel leaves the screen alone.
inline int panel_colour(int x, int y) {
  // All four bounds are inclusive, so {0, 31, 20, 199} covers 32 columns and 180 rows.
  struct Area {
    int x0, x1, y0, y1, colour;
  };
  // The order matters, because the last match wins: (10, 100) first gets 2 from the left strip and
  // then 1 from the scale laid over it. Row 168 belongs to neither inner box and gets its colour
  // from the ticks.
  static constexpr Area kAreas[] = {
      {0, 319, 0, 19, 2},  {0, 31, 20, 199, 2}, {316, 319, 20, 197, 2}, {0, 319, 190, 199, 2},
      {8, 27, 48, 167, 1}, {8, 27, 20, 47, 0},  {8, 27, 169, 195, 0},
  };
  // Rows on the same scale as the arrow, whose middle row is 168 - v: the first tick is v 0 and
  // the last, row 48, is v 120. The gaps shrink on the way up, from 38 rows to 6.
  static constexpr int kTicks[] = {168, 130, 114, 102, 92, 83, 75, 68, 61, 54, 48};
  int colour = -1;
  for (const Area& a : kAreas) {
    if (x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1) colour = a.colour;
  }
  for (int t : kTicks) {
    if (y == t && x >= 8 && x <= 27) colour = 3;
  }
  return colour;
}

// The meter arrow at position v: 3 at the point, 2 around it.
inline void draw_arrow(Screen& s, int v) {
  // The middle row reaches furthest right, so it is the one that reads the scale; it falls on row
  // 168 - v.
  static constexpr int kRows[5][4] = {
      {3, 2, 2, 2}, {3, 3, 2, 2}, {3, 3, 3, 2}, {3, 3, 2, 2}, {3, 2, 2, 2}};
  for (int r = 0; r < 5; ++r) {
    for (int p = 0; p < 4; ++p) set_pixel(s, 4 + p, 166 - v + r, kRows[r][p]);
  }
}

inline void clear_arrow(Screen& s, int v) {
  // Colour 2 is what the panel has in columns 4 to 7, so this restores the strip without touching
  // the scale, which starts at column 8.
  for (int r = 0; r < 5; ++r) {
    for (int p = 0; p < 4; ++p) set_pixel(s, 4 + p, 166 - v + r, 2);
  }
}

// Heights are in screen rows above the flat plate, whose corners lie at (68, 45) for bl, (38, 69)
// for fl, (128, 69) for fr and (158, 45) for br.
struct PlateHeights {
  int16_t bl, fl, fr, br;
};

// The green inset drawn from its corner heights.
inline Screen green_inset(const Screen& start, PlateHeights h) {
  return picture(start, [h] {
    for (int y = 20; y <= 75; ++y) fill_span(static_cast<int16_t>(y), 32, 163, 0xFF);
    const auto quad = [](std::initializer_list<Point16> corners, uint8_t fill) {
      fill_polygon(corners.begin(), 4, fill);
    };
    // Screen rows grow downwards, so a raised corner has a smaller y.
    const auto up = [](int y, int16_t height) { return static_cast<int16_t>(y - height); };
    quad({{38, up(69, h.fl)}, {38, 69}, {128, 69}, {128, up(69, h.fr)}}, 0xAA);
    quad({{128, up(69, h.fr)}, {128, 69}, {158, 45}, {158, up(45, h.br)}}, 0xAA);
    // The top follows the two side faces, so its colour stays on any edge pixels they share.
    quad({{68, up(45, h.bl)}, {38, up(69, h.fl)}, {128, up(69, h.fr)}, {158, up(45, h.br)}}, 0x00);
    // Integer division rounds down here: back heights 3 and 4 give 3. The small ring is centred on
    // x 113, midway between the back corners at 68 and 158.
    const int16_t m = static_cast<int16_t>((h.bl + h.br) / 2);
    fill_span(up(46, m), 111, 115, 0xAA);
    fill_span(up(47, m), 110, 110, 0xAA);
    fill_span(up(47, m), 116, 116, 0xAA);
    fill_span(up(48, m), 111, 111, 0xAA);
    fill_span(up(48, m), 115, 115, 0xAA);
    fill_span(up(48, m), 112, 114, 0xAA);
    // The front mean rounds up, unlike the back one: heights 3 and 4 give 4, so the ball is at y
    // 62. Its x of 83 is midway between 38 and 128.
    draw_ball(83, static_cast<int16_t>(66 - (h.fl + h.fr + 1) / 2), 0);
  });
}

// The help screen, from its table of texts and the two signs.
inline Screen help_screen() {
  Screen s = picture(Screen(kScreenBytes, 0xAA), [] {
    const struct {
      int x, y;
      const char* text;
      int ink;
    } lines[] = {
        {84, 6, "commands available", 3},
        {16, 26, "space bar", 1},
        {136, 26, "press 3 times to swing", 3},
        {152, 38, "1 - starts swing", 3},
        {152, 50, "2 - selects power", 3},
        {152, 62, "3 - selects accuracy", 3},
        {32, 74, ", 4, 6", 1},
        {136, 74, "aims direction of shot", 3},
        {16, 86, "? or h", 1},
        {136, 86, "help menu", 3},
        {16, 98, "pgup,pgdn, 8,2", 1},
        {136, 98, "selects club", 3},
        {16, 110, "a", 1},
        {136, 110, "all scores- not avail", 3},
        {16, 122, "esc", 1},
        {136, 122, "abort game- no save", 3},
        {16, 134, "o", 1},
        {136, 134, "overhead view", 3},
        {16, 146, "s", 1},
        {136, 146, "save game- not avail", 3},
        {16, 158, "t", 1},
        {136, 158, "change tune- not avail", 3},
        {136, 172, "change ball flight time", 3},
        {60, 188, "press any key to continue", 3},
    };
    for (const auto& l : lines) print_at(l.x, l.y, l.text, l.ink, 2);
    // The two arrows stand in front of the text ", 4, 6", which begins at x 32 to leave them room.
    glyph_at(16, 74, kGlyphArrowLeft, 1, 2);
    glyph_at(24, 74, kGlyphArrowRight, 1, 2);
  });
  for (int x = 16; x <= 21; ++x) set_pixel(s, x, 172, 1);  // minus
  for (int x = 32; x <= 37; ++x) set_pixel(s, x, 172, 1);  // plus
  for (int y = 170; y <= 174; ++y) {
    set_pixel(s, 34, y, 1);
    set_pixel(s, 35, y, 1);
  }
  return s;
}
