// Esc during play shows the stored board and ends the game, in the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "scores/board_screen.h"
#include "scores/score_file.h"
#include "state/game_state.h"
#include "support/setup_walk.h"
#include "support/stored_board.h"

namespace {

// Builds a one-hole course from the text below, stores a score file with one entry, and walks the
// real program through setup into play before pressing Esc. The screen dumped at that moment is
// compared with a board drawn by expected_board, and the score file must come through byte for
// byte unchanged.
constexpr const char* kTestHole =
    "; test hole\n"
    "b 0 0\n"
    "h 0 3600\n"
    "p -600 -240 600 -240 10\n"
    "p 600 3900\n"
    "e -600 3900\n";

using BoardReplay = SetupScreens;

TEST_F(BoardReplay, EscShowsTheStoredBoardWithoutWritingIt) {
  dir_.write("plain.txt", kTestHole);
  // The course folder has to exist before the hole tool is told to put its output there.
  std::filesystem::create_directories(dir_ / "POMPANO");
  const ReplayResult made =
      run_command({DIVOTCRAFT_HOLES, "scramble", (dir_ / "plain.txt").string(), "-o",
                   (dir_ / "POMPANO/POMPANO.1").string()});
  ASSERT_EQ(made.status, 0) << made.err;

  const std::string stored = stored_round_of_ann(7, kTreePine);
  dir_.write("SCORE.LK", stored);

  // The dump and state come between Esc and space, while the board is still waiting for a key;
  // space then lets the game end.
  const ReplayResult result = run(SetupWalk()
                                      .to_player_setup()
                                      .accept_setup()
                                      .finish_setup()
                                      .keys("esc")
                                      .dump("board.bin")
                                      .state()
                                      .keys("space"));
  const std::vector<uint8_t> expected = expected_board({{"ann", "POMPANO", 1, 72, 6}});
  // expected_board puts video_memory back before it returns, so the expected picture has to be
  // copied in for the comparison.
  std::copy(expected.begin(), expected.end(), video_memory);
  expect_screen("board.bin");
  EXPECT_EQ(state_value(result, 0, "palette"), "menu");
  EXPECT_EQ(state_value(result, 0, "current_hole"), "18");  // the stored entry's holes played
  EXPECT_NE(result.err.find("replay: game exited"), std::string::npos) << result.err;
  EXPECT_EQ(dir_.read("SCORE.LK"), stored);
}

}  // namespace
