// The title sequence as a player meets it, run through divotcraft-replay.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/round.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "support/replay_run.h"
#include "support/title_script.h"
#include "title/opening_scene.h"

namespace {

using Screen = std::vector<uint8_t>;

// A screen as the game shows it, kept in tests/title/screens/.
Screen expected_screen(const std::string& name) {
  return read_dump(std::filesystem::path(DIVOTCRAFT_SOURCE_DIR) / "tests/title/screens" /
                   (name + ".bin"));
}

const std::string kClosingLines = "\n\n\n\n\n Use the file ORDER.FRM to place your order\n\n\n\n";

struct TitleRun {
  ScratchDir dir;
  ReplayResult result;
  std::vector<std::string> states;
  explicit TitleRun(const std::string& script) : result(run_replay_script(dir, script)) {
    states = result.state_lines();
  }
  Screen dump(const std::string& name) const { return read_dump(dir / name); }
  int frame(size_t i) const { return std::stoi(state_field(states.at(i), "frame")); }
};

// The first scanline where two screens differ, or -1.
int first_difference(const Screen& a, const Screen& b) {
  if (a.size() != b.size()) return -2;
  for (int y = 0; y < kScreenHeight; ++y) {
    const size_t row = pixel_offset(0, y);
    if (std::memcmp(&a[row], &b[row], kBytesPerLine) != 0) return y;
  }
  return -1;
}

TEST(OpeningScene, LastsItsFullLengthWhateverKeysComeAndLeavesTheTitleBand) {
  TitleRun run(
      "wait 100\nkey space 3 4\nwait 1650\nkey enter 1\nidle\nstate\ndump scene.bin\n"
      "key space\nwait 2\nstate\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.frame(0), 1800);
  EXPECT_EQ(state_field(run.states[0], "palette"), "game");
  // The keys of the scene were flushed: the next key leaves it for the notice.
  EXPECT_EQ(state_field(run.states[1], "palette"), "menu");

  // The same pictures drawn in-process: the course backdrop on the screen and
  // the title picture composed over it in the back buffer.
  reset_all_state();
  build_font();
  init_game_video();
  draw_course_backdrop();
  Screen expected(video_memory, video_memory + kScreenBytes);
  compose_title_picture();
  for (int y = 54; y <= 173; ++y) {
    const size_t row = pixel_offset(0, y);
    std::memcpy(&expected[row], &BackBuffer[row], kBytesPerLine);
  }
  reset_all_state();
  const Screen shown = run.dump("scene.bin");
  EXPECT_EQ(first_difference(shown, expected), -1);

  // The backdrop as it stands on the screen, independent of the drawing code.
  EXPECT_EQ(shown[0], 0x77);                        // sky dither, even scanline
  EXPECT_EQ(shown[kOddBank + 22 * 80 + 79], 0xDD);  // scanline 45
  EXPECT_EQ(shown[23 * 80 + 40], 0x55);             // scanline 46: water
  EXPECT_EQ(dump_pixel(shown, 2, 56), 3);           // shore
  EXPECT_EQ(dump_pixel(shown, 300, 190), 0);        // grass below the band
  EXPECT_EQ(dump_pixel(shown, 160, 198), 0);        // scanlines 198, 199 untouched
  EXPECT_EQ(dump_pixel(shown, 232, 50), 2);         // flag pole
  EXPECT_EQ(dump_pixel(shown, 200, 71), 1);         // putting green
  // The title picture: the two-colour logo with its edge, and the name.
  EXPECT_EQ(dump_pixel(shown, 34, 120), 2);  // the C in front
  EXPECT_EQ(dump_pixel(shown, 39, 120), 3);  // its edge on the right
  EXPECT_EQ(dump_pixel(shown, 45, 148), 3);  // and below
  EXPECT_EQ(dump_pixel(shown, 82, 90), 3);   // the d of divotcraft, in double width
}

// The turning pixel of the front wheel, by wheel index (figure row, figure x).
constexpr int kWheel[20][2] = {
    {46, 162}, {46, 161}, {46, 160}, {46, 159}, {45, 158}, {44, 157}, {43, 157},
    {42, 157}, {41, 157}, {40, 158}, {39, 159}, {39, 160}, {39, 161}, {39, 162},
    {40, 163}, {41, 164}, {42, 164}, {43, 164}, {44, 164}, {45, 163},
};

TEST(OpeningScene, WheelTurnsOnAcrossAllFourPasses) {
  // Frames k = 75 + 4m of a pass are those where the window has just stepped:
  // the cart offset is then -147 (right) or 223 (left) and the window has
  // moved (k - 71) / 4 bytes from its start.
  struct PassFrame {
    int pass, k;
  } frames[] = {{0, 75}, {0, 203}, {1, 107}, {1, 299}, {2, 151}, {2, 155}, {3, 79}, {3, 251}};
  const int starts[] = {2159, 3181, 4079, 5021};
  // The window drawn for frame g reaches the screen after the retrace that
  // ends that frame, so a dump at retrace g + 2 shows it.
  std::string script;
  int now = 0;
  for (const PassFrame& f : frames) {
    const int at = 400 * f.pass + f.k + 2;
    script += "wait " + std::to_string(at - now) + "\ndump f" + std::to_string(at) + ".bin\n";
    now = at;
  }
  TitleRun run(script);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  for (const PassFrame& f : frames) {
    const int g = 400 * f.pass + f.k;
    const bool right = f.pass % 2 == 0;
    const int o = right ? -147 : 223;
    const int e = (f.k - 71) / 4;
    const int window = right ? starts[f.pass] + e : starts[f.pass] - e;
    const Screen shown = run.dump(std::to_string(g + 2).insert(0, 1, 'f') + ".bin");
    const int expected = ((10 + g) % 39) / 2;  // never reset between passes
    for (int index = 0; index < 20; ++index) {
      const int row = kWheel[index][0];
      const int wx = right ? kWheel[index][1] + o : o - kWheel[index][1];
      const size_t offset = pixel_offset(0, row) + window + wx / 4;
      const int colour = (shown[offset] >> (6 - 2 * (wx % 4))) & 3;
      EXPECT_EQ(colour == 3, index == expected) << "frame " << g << " position " << index;
    }
  }
}

TEST(TitleScreens, NoticesAndMenuShowTheirTextsInTurn) {
  TitleRun run(
      "idle\nkey space\nwait 119\ndump early.bin\nidle\nstate\ndump demo.bin\n"
      "key space\nidle\nstate\ndump limits.bin\nkey space\nidle\nstate\ndump menu.bin\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(first_difference(run.dump("early.bin"), expected_screen("demo-notice-first")), -1);
  EXPECT_EQ(first_difference(run.dump("demo.bin"), expected_screen("demo-notice")), -1);
  EXPECT_EQ(first_difference(run.dump("limits.bin"), expected_screen("limits-notice")), -1);
  EXPECT_EQ(first_difference(run.dump("menu.bin"), expected_screen("main-menu")), -1);
  // Pauses: 120 + 120 + 30 frames, 240 + 180 + 30, then 30 on the menu.
  EXPECT_EQ(run.frame(0), 1801 + 270);
  EXPECT_EQ(run.frame(1), run.frame(0) + 1 + 450);
  EXPECT_EQ(run.frame(2), run.frame(1) + 1 + 30);
  for (const auto& state : run.states) EXPECT_EQ(state_field(state, "palette"), "menu");
}

TEST(MainMenu, OtherKeysDoNothingAndFourLeavesWithoutSetup) {
  TitleRun run(title_to_menu_script() +
               "state\nkey x 0 5 enter esc space\nidle\nstate\ndump menu.bin\n"
               "key 4\nwait 1\nstate\nwait 1\nstate\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // The second state comes before the menu reads its key, the third never.
  ASSERT_EQ(run.states.size(), 3u);
  EXPECT_EQ(run.frame(1), run.frame(0) + 1);
  EXPECT_EQ(first_difference(run.dump("menu.bin"), expected_screen("main-menu")), -1);
  // Key 4 ends the program at once: no frame passes, no setup screen, no file.
  const std::string& out = run.result.out;
  EXPECT_EQ(out.substr(out.find('\n', out.rfind("state ")) + 1), kClosingLines);
  EXPECT_NE(run.result.err.find("game exited at frame " + std::to_string(run.frame(2))),
            std::string::npos)
      << run.result.err;
  for (const auto& entry : std::filesystem::directory_iterator(run.dir.path())) {
    EXPECT_EQ(entry.path().extension(), ".bin") << entry.path();
  }
}

TEST(MainMenu, ThreeLeavesTheTitleForTheGame) {
  // Unlike 4, the program runs on past the menu.
  TitleRun run(title_to_menu_script() + "state\nkey 3\nwait 2\nstate\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.frame(1), run.frame(0) + 2);
}

TEST(InformationScreens, ShowInTurnAndTheDisplayTestRunsOnTOrT) {
  for (const char* key : {"t", "T"}) {
    TitleRun run(
        title_to_menu_script() +
        "key 1\nidle\ndump s1.bin\nkey space\nidle\ndump s2.bin\n"
        "key 9\nidle\nstate\ndump s3.bin\nkey " +
        key +
        "\nwait 60\nstate\n"
        "wait 62\nstate\ndump works.bin\nidle\nstate\ndump order.bin\nkey x\nwait 2\nstate\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(first_difference(run.dump("s1.bin"), expected_screen("editions")), -1);
    EXPECT_EQ(first_difference(run.dump("s2.bin"), expected_screen("full-version")), -1);
    EXPECT_EQ(first_difference(run.dump("s3.bin"), expected_screen("ega-version")), -1);
    const int asked = run.frame(0);
    EXPECT_EQ(state_field(run.states[1], "mode"), "ega");  // the bars
    EXPECT_EQ(state_field(run.states[2], "mode"), "cga");
    EXPECT_EQ(state_field(run.states[2], "palette"), "menu");
    EXPECT_EQ(first_difference(run.dump("works.bin"), expected_screen("it-works")), -1);
    EXPECT_EQ(run.frame(3), asked + 1 + 240);
    EXPECT_EQ(first_difference(run.dump("order.bin"), expected_screen("ordering")), -1);
    EXPECT_EQ(run.frame(4), run.frame(3) + 2);  // any key goes on into the game
  }
}

TEST(InformationScreens, EnterSkipsTheTestAndTwoShowsOrderingAlone) {
  TitleRun skip(title_to_menu_script() +
                "key 1\nidle\nkey space\nidle\nkey space\nidle\nstate\n"
                "key enter\nidle\nstate\ndump order.bin\n");
  ASSERT_EQ(skip.result.status, 0) << skip.result.err;
  ASSERT_EQ(skip.states.size(), 2u);
  EXPECT_EQ(skip.frame(1), skip.frame(0) + 1);
  EXPECT_EQ(first_difference(skip.dump("order.bin"), expected_screen("ordering")), -1);

  TitleRun order(title_to_menu_script() +
                 "key 2\nidle\nstate\ndump order.bin\nkey 4\nwait 2\nstate\n");
  ASSERT_EQ(order.result.status, 0) << order.result.err;
  ASSERT_EQ(order.states.size(), 2u);
  EXPECT_EQ(first_difference(order.dump("order.bin"), expected_screen("ordering")), -1);
  // The menu is not shown again: 4 here goes on into the game like any key.
  EXPECT_EQ(order.frame(1), order.frame(0) + 2);
}

}  // namespace
