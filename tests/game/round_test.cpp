/*
 * Checks who plays next and when a hole is closed by filling the shared game and players records
 * and calling the round functions directly. With first_turn set, choose_next_player() goes by the
 * honour, comparing the cards backwards from the previous hole; otherwise it goes by distance from
 * the pin. close_hole_when_due() works on the strokes of the current hole. Cases in a loop share
 * the same records, so each one sets again what the call before it changed.
 */
#include "game/round.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/machine_fixture.h"

namespace {

class Turns : public FreshMachine {
 protected:
  // Each inner list fills one player's strokes from index 0 on; later holes and the other fields
  // keep their values.
  void players_with(std::initializer_list<std::initializer_list<int16_t>> cards) {
    game.player_count = static_cast<int16_t>(cards.size());
    int i = 0;
    for (auto card : cards) {
      int h = 0;
      for (int16_t s : card) players[i].strokes[h++] = s;
      ++i;
    }
  }
};

TEST_F(Turns, PlayerZeroHasTheHonourOnTheFirstHole) {
  players_with({{0}, {0}, {0}});
  // Starting from the last player shows that 0 is really chosen and not just left in place.
  game.current_player = 2;
  game.first_turn = 1;
  choose_next_player();
  EXPECT_EQ(game.current_player, 0);
  EXPECT_EQ(game.first_turn, 0);
}

TEST_F(Turns, HonourGoesToTheLowestScoreThenToTheLastDifference) {
  struct Case {
    std::initializer_list<std::initializer_list<int16_t>> cards;  // holes 1..3
    int16_t expected;
  };
  const Case cases[] = {
      {{{4, 5, 6}, {4, 5, 3}, {4, 5, 5}}, 1},  // lowest on the previous hole
      {{{5, 4, 4}, {3, 5, 4}, {4, 3, 4}}, 2},  // tie broken on hole 2
      {{{3, 4, 4}, {5, 4, 4}, {4, 4, 4}}, 0},  // tie broken on hole 1
      {{{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}, 0},  // identical cards keep index order
      {{{5, 5, 4}, {4, 4, 4}, {3, 4, 4}}, 2},  // tie of three, later player better
  };
  for (const Case& c : cases) {
    players_with(c.cards);
    // Holes count from 0, so the previous hole is index 2. In the second case all have 4 there,
    // then index 1 holds 4, 5 and 3: player 2 wins, although player 1 was lowest on the first
    // hole.
    game.current_hole = 3;
    // The call clears this flag, so without setting it again the next case would go by distance.
    game.first_turn = 1;
    game.current_player = 0;
    choose_next_player();
    EXPECT_EQ(game.current_player, c.expected);
  }
}

TEST_F(Turns, LaterTurnsGoToTheFarthestBall) {
  game.player_count = 3;
  const int16_t distances[] = {900, 1200, 1200};
  for (int i = 0; i < 3; ++i) {
    players[i].distance = distances[i];
    players[i].ball_x = static_cast<int16_t>(100 * i);
    players[i].ball_y = static_cast<int16_t>(10 * i);
  }
  game.first_turn = 0;
  game.current_player = 0;
  // The ball in play lives in game; the call stores it with the shooter and loads the chosen
  // player's ball, here 100, 10.
  game.ball_x = 77;
  game.ball_y = 88;
  choose_next_player();
  EXPECT_EQ(game.current_player, 1) << "a tie goes to the first player met";
  EXPECT_EQ(players[0].ball_x, 77) << "the shooter's ball is stored";
  EXPECT_EQ(game.ball_x, 100);
  EXPECT_EQ(game.ball_y, 10);

  players[1].distance = 1100;
  game.ball_x = 100;
  game.ball_y = 10;
  choose_next_player();
  EXPECT_EQ(game.current_player, 2);

  players[2].finished = 1;
  players[1].distance = 1300;
  choose_next_player();
  EXPECT_EQ(game.current_player, 1) << "finished players are skipped";
}

TEST_F(Turns, ATieWithTheShooterKeepsTheShooter) {
  game.player_count = 2;
  players[0].distance = 500;
  players[1].distance = 500;
  // Player 0 has the lower index, so keeping 1 shows that an equal distance does not displace the
  // shooter.
  game.current_player = 1;
  choose_next_player();
  EXPECT_EQ(game.current_player, 1);
}

TEST_F(Turns, HoleClosesWhenHoledOrAtTheLimit) {
  game.player_count = 1;
  game.current_hole = 4;
  struct Case {
    int16_t strokes, holed;
    bool finished;
    int16_t recorded, total;
  } cases[] = {
      {3, 1, true, 3, 13}, {8, 0, false, 8, 10}, {9, 1, true, 9, 19}, {9, 0, true, 10, 20}};
  for (const Case& c : cases) {
    // A fresh record drops the finished flag and total of the last case. At nine strokes a holed
    // ball records 9, making 10 + 9 = 19; one not holed records 10, making 20. An open hole leaves
    // the total at 10.
    players[0] = PlayerRecord{};
    players[0].total = 10;
    players[0].strokes[4] = c.strokes;
    game.holed = c.holed;
    close_hole_when_due();
    EXPECT_EQ(players[0].finished != 0, c.finished) << c.strokes;
    EXPECT_EQ(players[0].strokes[4], c.recorded);
    EXPECT_EQ(players[0].total, c.total);
  }
}

}  // namespace
