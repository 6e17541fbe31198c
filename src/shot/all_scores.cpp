/*
 * Paints a table over the whole play view, with a header of hole numbers and one row per player
 * holding the strokes so far and the total. It then waits for a key and lets the back buffer cover
 * the table again. The turn lines may have changed since that buffer was drawn, so the caller has
 * to redraw them afterwards.
 */
#include "shot/all_scores.h"

#include <cstring>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "render/scene.h"
#include "shot/scorecard.h"
#include "state/game_state.h"
#include "state/key_wait.h"

namespace {

// Laid out like the help screen: its paper and inks, its title and prompt
// lines; the 18 holes in one row of 12-pixel columns.
constexpr int kPaper = 2, kHeaderInk = 1, kTextInk = 3, kTurnInk = 1;
constexpr int kTitleX = 120, kTitleY = 6;
constexpr int kHeaderY = 26;
constexpr int kNameX = 4;
// Hole 18 starts at x 76 + 12 x 17 = 280 and its 8-pixel glyph ends at 287, clear of the total at
// 296.
constexpr int kFirstHoleX = 76, kHoleStep = 12;
constexpr int kTotalX = 296;
constexpr int kFirstRowY = 42, kRowStep = 14;
constexpr int kPromptX = 60, kPromptY = 188;

void draw_player_row(int16_t k) {
  const PlayerRecord& p = players[k];
  const int y = kFirstRowY + kRowStep * k;
  // The extra zero byte ends the string even when a name fills all kNameChars.
  char name[kNameChars + 1] = {};
  std::memcpy(name, p.name, kNameChars);
  print_at(kNameX, y, name, k == game.current_player ? kTurnInk : kTextInk, kPaper);
  for (int h = 0; h <= hole_in_progress(); ++h) {
    if (p.strokes[h] > 0) {
      glyph_at(kFirstHoleX + kHoleStep * h, y, stroke_glyph(p.strokes[h]), kTextInk, kPaper);
    }
  }
  draw_total(kTotalX, y, running_total(p), kTextInk, kPaper);
}

}  // namespace

void show_all_scores() {
  fill_rows(0, kScreenBytes, 0, 1, solid_fill(kPaper));
  print_at(kTitleX, kTitleY, "all scores", kTextInk, kPaper);
  print_at(kNameX, kHeaderY, "name", kHeaderInk, kPaper);
  for (int h = 0; h < kHoles; ++h) {
    glyph_at(kFirstHoleX + kHoleStep * h, kHeaderY, hole_number_glyph(h + 1), kHeaderInk, kPaper);
  }
  print_at(kTotalX, kHeaderY, "tot", kHeaderInk, kPaper);
  for (int16_t k = 0; k < game.player_count && k < kMaxPlayers; ++k) draw_player_row(k);
  print_at(kPromptX, kPromptY, "press any key to continue", kTextInk, kPaper);
  // A key still queued from before would take the table down at once.
  flush_keys();
  wait_key_stepping_random();
  show_back_buffer();
}
