#include "shot/panel.h"

#include <cstdint>

#include "platform/text.h"
#include "shot/screen_area.h"

namespace {

struct Area {
  int16_t x0, x1, y0, y1;
  int colour;
};

// The zero mark of the meter is at y 168 and full power at y 48; ticks mark
// the meter positions whose squared reading is a tenth, two tenths, ... of
// full power. The three-tenths tick (y 102) completes that scale.
constexpr Area kPanel[] = {
    {0, 319, 0, 19, 2},      // top strip
    {0, 31, 20, 199, 2},     // left panel
    {316, 319, 20, 197, 2},  // right border
    {0, 319, 190, 199, 2},   // bottom strip
    {8, 27, 48, 167, 1},     // meter: playing zone
    {8, 27, 20, 47, 0},      // meter: over-swing zone
    {8, 27, 169, 195, 0},    // meter: late zone
};
constexpr int16_t kTickRows[] = {168, 130, 114, 102, 92, 83, 75, 68, 61, 54, 48};
constexpr int16_t kTickX0 = 8, kTickX1 = 27;
constexpr int kTickColour = 3;

}  // namespace

void draw_panel() {
  for (const Area& a : kPanel) fill_area(a.x0, a.x1, a.y0, a.y1, solid_fill(a.colour));
  for (int16_t y : kTickRows) fill_area(kTickX0, kTickX1, y, y, solid_fill(kTickColour));
}
