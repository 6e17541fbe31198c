// The full edition through the real program: several players in turn order
// and honour, every player on the board, the all-scores and sound screens
// over a turn, the course list kept, a saved round restarted to the same end,
// and the opening hurried by arrow keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "replay/base64.h"
#include "support/course_round.h"
#include "support/replay_run.h"

namespace {

// A tap-in on every hole: the pin five yards from the tee, all green.
const std::string kTapHole = std::string(DIVOTCRAFT_SOURCE_DIR) + "/tests/game/tap/tap.txt";

void stage_tap_course(const ScratchDir& dir) {
  std::filesystem::create_directory(dir / "POMPANO");
  for (int n = 1; n <= 18; ++n) {
    const ReplayResult scrambled =
        run_command({DIVOTCRAFT_HOLES, "scramble", kTapHole, "-o",
                     (dir / "POMPANO" / ("POMPANO." + std::to_string(n))).string()});
    ASSERT_EQ(scrambled.status, 0) << scrambled.err;
  }
}

std::string file_command(const std::string& name, const std::string& bytes) {
  return "file " + name + "\n" + encode_base64(bytes) + "\nend\n";
}

std::string repeat(const std::string& lines, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

// From start-up to the main menu's key wait: the full edition has no notices.
const std::string kToMenu = "edition full\nidle\nkey space\nidle\n";
// The players as SETUP.LK holds them, all at the fastest level.
const std::string kThreeSetups = file_command("SETUP.LK", "ann 8\nbob 8\ncid 8\n");
// Accepts one player's setup as it stands.
const std::string kAcceptSetup = "key enter\nidle\nkey enter\nidle\nkey enter\nidle\nkey 1\nidle\n";
// A swing whose meter runs out: a stroke, and the ball stays where it lay.
const std::string kMissedSwing = "key space\nidle\nstate\n";

std::string swing(int power_frames, int accuracy_frames) {
  return "key space\nwait " + std::to_string(power_frames) + "\nkey space\nwait " +
         std::to_string(accuracy_frames) + "\nkey space\nidle\nstate\n";
}

// Start game, players, POMPANO, every setup accepted, the sound screen as it
// is, palm trees: at the first tee's key wait.
std::string to_first_tee(int players) {
  return kThreeSetups + kToMenu + "key 3\nidle\nkey " + std::to_string(players) +
         " enter\nidle\nkey 0\nidle\n" + repeat(kAcceptSetup, players) +
         "key enter\nidle\nkey 0\nidle\nstate\n";
}

std::vector<int> players_in_turn(const ReplayResult& result) {
  std::vector<int> order;
  for (const std::string& line : result.state_lines())
    order.push_back(std::stoi(state_field(line, "current_player")));
  return order;
}

// Hole 1: ann misses nine times (a tie on the tee goes to who just played);
// bob putts short, so cid on the tee, farther out, plays next, nine misses;
// then bob holes out. Hole 2: bob has the honour; everyone misses nine times.
// Hole 3: all tied on hole 2, so the honour goes back to hole 1: bob.
TEST(FullEdition, ThreePlayersFollowTheFarthestBallAndTheHonour) {
  ScratchDir dir;
  stage_tap_course(dir);
  const std::string script = to_first_tee(3) + repeat(kMissedSwing, 9) + swing(22, 19) +
                             repeat(kMissedSwing, 9) + swing(18, 15) + repeat(kMissedSwing, 27);
  const ReplayResult result = run_replay_script(dir, script);
  ASSERT_EQ(result.status, 0) << result.err;

  std::vector<int> expected{0};  // the first tee
  expected.insert(expected.end(), 8, 0);
  expected.push_back(1);                  // after ann's ninth miss: bob, first of the tie
  expected.insert(expected.end(), 9, 2);  // after bob's putt: cid, then cid again
  expected.push_back(1);
  expected.push_back(1);  // hole 2: bob's honour
  expected.insert(expected.end(), 8, 1);
  expected.insert(expected.end(), 9, 2);
  expected.insert(expected.end(), 9, 0);
  expected.push_back(1);  // hole 3: bob, by hole 1
  EXPECT_EQ(players_in_turn(result), expected);
  const auto lines = result.state_lines();
  EXPECT_EQ(state_field(lines.back(), "current_hole"), "2");
  EXPECT_EQ(state_field(lines.back(), "player_count"), "3");
  EXPECT_EQ(state_field(lines.back(), "edition"), "full");
  EXPECT_EQ(state_field(lines.back(), "strokes").substr(0, 5), "2,10,");
  EXPECT_EQ(dir.read("SETUP.LK"), "ann 8\nbob 8\ncid 8\n");
  EXPECT_FALSE(dir.exists("ORDER.FRM"));
  EXPECT_EQ(result.out.find("ORDER.FRM"), std::string::npos);
}

// Two players: both miss out hole 1, then putt on.
std::string putts_to_the_end() { return repeat(swing(17, 15), 310); }

// The committed two-player round on POMPANO, cut where a turn's first key
// wait begins: the script up to it and the keys from it on.
struct Cut {
  std::string to_turn, from_turn;
};

Cut cut_pompano_round(const std::string& turn_note) {
  const std::string script =
      read_text(kSourceDir / "tests" / "recordings" / "pompano-full-two-players.txt");
  const size_t at = script.find("\n# " + turn_note + " (");
  if (at == std::string::npos) return {};
  return {script.substr(0, at + 1), script.substr(at + 1)};
}

void stage_built_pompano(const ScratchDir& dir) {
  std::filesystem::copy(kBuiltCourses / "POMPANO", dir / "POMPANO",
                        std::filesystem::copy_options::recursive);
}

size_t state_commands(const std::string& script) {
  size_t count = 0;
  for (size_t at = script.find("\nstate\n"); at != std::string::npos;
       at = script.find("\nstate\n", at + 1))
    ++count;
  return count;
}

// A round saved at a turn (saving twice replaces the save) and restarted from
// the menu, then given the keys the round played on got from that turn's
// first key wait, at the same retrace offsets: the same state when the turn
// begins, the same SCORE.LK, state and screen at the end.
TEST(FullEdition, ARoundSavedAndRestartedEndsAsTheRoundPlayedOn) {
  const Cut hole_ten = cut_pompano_round("hole 10 shot 1");
  const Cut mid_hole = cut_pompano_round("hole 10 shot 3");
  const struct {
    const char* name;
    void (*stage)(const ScratchDir&);
    Cut cut;
    std::string before_save;  // keys of the turn pressed before s
  } kCases[] = {
      {"tap course, hole 2's first turn",
       stage_tap_course,
       {to_first_tee(2) + repeat(kMissedSwing, 18), putts_to_the_end()},
       ""},
      {"POMPANO, hole 10's first turn", stage_built_pompano, hole_ten, ""},
      {"POMPANO, hole 10's third turn, saved after two keys", stage_built_pompano, mid_hole,
       "key 2\nidle\nkey 4\nidle\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.cut.from_turn.empty());
    ScratchDir played, saved, restarted;
    for (const ScratchDir* dir : {&played, &saved, &restarted}) c.stage(*dir);
    const std::string end = "state\ndump end.bin\n";

    const ReplayResult on =
        run_replay_script(played, c.cut.to_turn + "state\n" + c.cut.from_turn + end);
    ASSERT_EQ(on.status, 0) << on.err;
    const std::string board = played.read("SCORE.LK");
    EXPECT_EQ(board.substr(board.find(' ') + 1, 2), "2 ") << "both players on the board";

    const ReplayResult save = run_replay_script(
        saved, c.cut.to_turn + c.before_save + "key s\nidle\n" + c.before_save + "key s\nidle\n");
    ASSERT_EQ(save.status, 0) << save.err;
    ASSERT_TRUE(saved.exists("SAVED.LK"));

    const std::string restart = "edition full\n" +
                                file_command("SAVED.LK", saved.read("SAVED.LK")) +
                                "idle\nkey space\nidle\nkey 5\nidle\nstate\n";
    const ReplayResult again = run_replay_script(restarted, restart + c.cut.from_turn + end);
    ASSERT_EQ(again.status, 0) << again.err;
    const auto on_lines = on.state_lines();
    const auto again_lines = again.state_lines();
    const size_t turn = state_commands(c.cut.to_turn);
    ASSERT_GT(on_lines.size(), turn);
    ASSERT_FALSE(again_lines.empty());
    EXPECT_EQ(without_frame(again_lines.front()), without_frame(on_lines[turn]));
    EXPECT_EQ(restarted.read("SCORE.LK"), board);
    EXPECT_EQ(without_frame(again_lines.back()), without_frame(on_lines.back()));
    EXPECT_EQ(read_dump(restarted / "end.bin"), read_dump(played / "end.bin"));
  }
}

TEST(FullEdition, ASaveWithOneByteChangedIsRefusedOnTheMenu) {
  ScratchDir saved;
  stage_tap_course(saved);
  ASSERT_EQ(run_replay_script(saved, to_first_tee(1) + "key s\nidle\n").status, 0);
  const std::string good = saved.read("SAVED.LK");
  ASSERT_FALSE(good.empty());
  const size_t kChanged[] = {good.find('\n') + 7, good.size() - 3, 3};
  for (const size_t at : kChanged) {
    std::string bad = good;
    bad[at] = bad[at] == '0' ? '1' : '0';
    ScratchDir dir;
    const ReplayResult result =
        run_replay_script(dir, "edition full\n" + file_command("SAVED.LK", bad) + "idle\nkey " +
                                   "space\nidle\ndump menu.bin\nkey 5\nidle\ndump refused.bin\n" +
                                   "state\nkey 3\nidle\nstate\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(read_dump(dir / "menu.bin"), read_dump(dir / "refused.bin")) << at;
    const auto lines = result.state_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(state_field(lines[0], "palette"), "menu") << at;
    EXPECT_EQ(state_field(lines[0], "player_count"), "0") << at;
    EXPECT_EQ(dir.read("SAVED.LK"), bad) << "a refused save is kept as it is";
  }
}

// a and t each show their screen over the turn and bring back the very
// bytes; t's switches change the sounds.
TEST(FullEdition, AllScoresAndTheSoundScreenReturnToTheTurnAsItWas) {
  ScratchDir dir;
  stage_tap_course(dir);
  const ReplayResult result = run_replay_script(
      dir, to_first_tee(3) + swing(20, 17) + "dump turn.bin\nkey a\nidle\ndump scores.bin\n" +
               "key x\nidle\ndump after_scores.bin\nkey t\nidle\ndump sounds.bin\nkey 1\n" +
               "key 3\nkey enter\nidle\ndump after_sounds.bin\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto turn = read_dump(dir / "turn.bin");
  EXPECT_NE(read_dump(dir / "scores.bin"), turn);
  EXPECT_NE(read_dump(dir / "sounds.bin"), turn);
  EXPECT_EQ(read_dump(dir / "after_scores.bin"), turn);
  EXPECT_EQ(read_dump(dir / "after_sounds.bin"), turn);
  const auto lines = result.state_lines();
  EXPECT_EQ(state_field(lines.back(), "SoundOptions"), "2");
  EXPECT_EQ(state_field(lines.back(), "palette"), "game");
}

std::string course_screen(const std::string& courses, const std::string& keys) {
  return (courses.empty() ? "nofile COURSES.LK\n" : file_command("COURSES.LK", courses)) + kToMenu +
         "key 3\nidle\nkey 1 enter\nidle\ndump before.bin\n" + keys + "dump after.bin\nstate\n";
}

TEST(FullEdition, TheCourseScreenAddsAndDeletesCoursesInTheList) {
  const struct {
    const char* courses;
    const char* keys;
    const char* kept;  // COURSES.LK afterwards
    const char* first_hole;
    bool screen_kept;  // the refused command leaves the screen as it was
    bool tone;         // a refused name is heard, though no sound option is on yet
  } kCases[] = {
      {"", "key a\nidle\ntype links9\nkey enter\nidle\nkey 3\nidle\n",
       "POMPANO\nMALIBU\nMAUI\nLINKS9\n", "LINKS9.1", false, false},
      {"", "key a\nidle\ntype Maui\nkey enter\nidle\nkey d\nidle\nkey 1\nidle\nkey 1\nidle\n",
       "POMPANO\nMAUI\n", "MAUI.1", false, true},
      {"ONLY\n", "key d\nidle\nkey 0\nidle\nkey 2\nidle\n", "POMPANO\nMALIBU\nMAUI\n", "MAUI.1",
       false, false},
      {"A B C D E F G H I J\n", "key a\nidle\n", nullptr, "", true, true},
      {"A B\n", "key d\nidle\nkey 5\nidle\n", nullptr, "", true, false},
  };
  for (const auto& c : kCases) {
    ScratchDir dir;
    const ReplayResult result = run_replay_script(dir, course_screen(c.courses, c.keys),
                                                  {"--sound-log", (dir / "sound.log").string()});
    ASSERT_EQ(result.status, 0) << c.keys << result.err;
    if (c.kept) {
      EXPECT_EQ(dir.read("COURSES.LK"), c.kept) << c.keys;
    } else {
      EXPECT_EQ(dir.read("COURSES.LK"), c.courses) << c.keys;
    }
    EXPECT_EQ(dir.read("sound.log").find(" on ") != std::string::npos, c.tone) << c.keys;
    if (c.screen_kept) {
      EXPECT_EQ(read_dump(dir / "before.bin"), read_dump(dir / "after.bin")) << c.keys;
    } else {
      EXPECT_EQ(state_field(result.state_lines().back(), "current_hole_file"), c.first_hole);
    }
  }
}

TEST(FullEdition, ArrowKeysHurryTheOpeningToTheSameTitle) {
  ScratchDir limited, full;
  const ReplayResult slow = run_replay_script(limited, "idle\nstate\ndump title.bin\n");
  const ReplayResult fast = run_replay_script(
      full, "edition full\nwait 5\nkey left right up down left right up down left right\n" +
                std::string("idle\nstate\ndump title.bin\n"));
  ASSERT_EQ(slow.status, 0) << slow.err;
  ASSERT_EQ(fast.status, 0) << fast.err;
  EXPECT_EQ(read_dump(full / "title.bin"), read_dump(limited / "title.bin"));
  const long slow_frames = std::stol(state_field(slow.state_lines()[0], "frame"));
  const long fast_frames = std::stol(state_field(fast.state_lines()[0], "frame"));
  EXPECT_EQ(slow_frames, 1800);
  EXPECT_LT(fast_frames, 100);
}

}  // namespace
