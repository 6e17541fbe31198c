/*
 * Compares the drawn scorecard with a picture built glyph by glyph for a single player. Each test
 * sets the hole and the player, then takes the coloured strip as a base and draws the expected
 * card on it. The same base is copied into video memory before the real drawing, so a mismatch can
 * come only from the card.
 */
#include "shot/scorecard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/text.h"
#include "shot/screen_fixture.h"
#include "state/game_state.h"

namespace {

class Scorecard : public FreshMachine {
 protected:
  // The card is drawn over the panel's colour-2 strip (scanlines 0..19).
  Screen strip() {
    // Even scanlines lie in the first bank and odd ones in the second, ten of each. Repainting
    // them also wipes the card left by an earlier case.
    return picture(screen_of(video_memory), [] {
      fill_rows(0, 80 * 10, 0, 1, kColour2);
      fill_rows(kOddBank, 80 * 10, 0, 1, kColour2);
    });
  }
  void player(const char* name, std::initializer_list<int16_t> strokes, int16_t total,
              uint8_t finished) {
    std::strcpy(players[0].name, name);
    int h = 0;
    // Only the listed holes are written; later ones keep what they held.
    for (int16_t s : strokes) players[0].strokes[h++] = s;
    players[0].total = total;
    players[0].finished = finished;
    game.player_count = 1;
    game.current_player = 0;
  }
  Screen drawn(const Screen& base) {
    std::copy(base.begin(), base.end(), video_memory);
    draw_scorecard();
    return screen_of(video_memory);
  }
};

// The wind strip with no wind, as every case here has it.
void no_wind() {
  print_at(280, 0, "no", 3, 2);
  print_at(272, 10, "wind", 3, 2);
}

TEST_F(Scorecard, FrontNineWithAClosedHoleAndAThreeDigitTotal) {
  // Holes count from 0, so this is the fifth, drawn at x = 64 + 16 * 5 = 144. The total is given
  // freely: the four closed holes add up to 22, and 102 is there to bring out a hundreds digit.
  game.current_hole = 4;
  player("ann", {4, 10, 3, 5, 2}, 102, 0);
  const Screen base = strip();
  const Screen expected = picture(base, [] {
    for (int i = 1; i <= 9; ++i) glyph_at(64 + 16 * i, 0, static_cast<uint8_t>(i), 1, 2);
    print_at(224, 0, "total", 1, 2);
    no_wind();
    glyph_at(80, 10, 4, 3, 2);
    glyph_at(96, 10, kGlyphTen, 3, 2);
    glyph_at(112, 10, 3, 3, 2);
    glyph_at(128, 10, 5, 3, 2);
    glyph_at(144, 10, 2, 3, 2);
    glyph_at(232, 10, 1, 3, 2);  // 102 finished + 2 on the hole in progress
    glyph_at(240, 10, 0, 3, 2);
    glyph_at(248, 10, 4, 3, 2);
    print_at(8, 10, "ann", 3, 2);
  });
  EXPECT_TRUE(same_screen(drawn(base), expected));
}

TEST_F(Scorecard, BackNineShowsHolesTenOnwardAndTheWholeTotal) {
  // The twelfth hole has no strokes yet, so its column stays empty. The total of 45 still includes
  // the 36 from the front nine.
  game.current_hole = 11;
  player("bob", {4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 0}, 45, 0);
  const Screen base = strip();
  const Screen expected = picture(base, [] {
    // The glyphs for 10 to 18 follow one another from kGlyphTen.
    for (int i = 1; i <= 9; ++i)
      glyph_at(64 + 16 * i, 0, static_cast<uint8_t>(kGlyphTen + i - 1), 1, 2);
    print_at(224, 0, "total", 1, 2);
    no_wind();
    glyph_at(80, 10, 5, 3, 2);
    glyph_at(96, 10, 4, 3, 2);
    glyph_at(240, 10, 4, 3, 2);
    glyph_at(248, 10, 5, 3, 2);
    print_at(8, 10, "bob", 3, 2);
  });
  EXPECT_TRUE(same_screen(drawn(base), expected));
}

TEST_F(Scorecard, TotalCountsTheHoleInProgressOnlyUntilItIsClosed) {
  struct Case {
    int16_t stroke, total;
    uint8_t finished;
    int shown_tens, shown_units;  // -1: nothing drawn there
  };
  // An open hole adds its strokes, 3 + 7 = 10, while a closed one does not: 5 stays 5. The units
  // digit appears even for 0, the tens only from 10 on.
  const Case cases[] = {
      {0, 0, 0, -1, 0},  // first tee: a total of 0
      {1, 0, 0, -1, 1},  // the first stroke counts at once
      {5, 5, 1, -1, 5},  // holed: already in the total
      {7, 3, 0, 1, 0},   // tens appear at 10
  };
  for (const Case& c : cases) {
    game.current_hole = 0;
    player("cy", {c.stroke}, c.total, c.finished);
    const Screen base = strip();
    const Screen expected = picture(base, [&] {
      for (int i = 1; i <= 9; ++i) glyph_at(64 + 16 * i, 0, static_cast<uint8_t>(i), 1, 2);
      print_at(224, 0, "total", 1, 2);
      no_wind();
      if (c.stroke > 0) glyph_at(80, 10, static_cast<uint8_t>(c.stroke), 3, 2);
      if (c.shown_tens >= 0) glyph_at(240, 10, static_cast<uint8_t>(c.shown_tens), 3, 2);
      glyph_at(248, 10, static_cast<uint8_t>(c.shown_units), 3, 2);
      print_at(8, 10, "cy", 3, 2);
    });
    EXPECT_TRUE(same_screen(drawn(base), expected))
        << "stroke " << c.stroke << " total " << c.total;
  }
}

}  // namespace
