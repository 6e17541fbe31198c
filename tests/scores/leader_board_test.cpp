// The leader board in-process: the round's players entered into "SCORE.LK"
// in a scratch directory, the file's checks, and the board screen.
#include "scores/leader_board.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "scores/board_screen.h"
#include "scores/score_file.h"
#include "state/game_state.h"
#include "support/replay_run.h"
#include "support/scratch_fixture.h"

namespace {

// A player who presses a key one retrace into every key wait.
void press_a_key(bool) { push_key(' '); }
void no_peek(bool) {}
void no_speaker(bool, uint16_t) {}
constexpr Backend kPatientPlayer{press_a_key, no_peek, no_speaker};

class LeaderBoard : public FreshMachineInScratchDir {
 protected:
  void SetUp() override {
    FreshMachineInScratchDir::SetUp();
    install_backend(&kPatientPlayer);
    game.current_hole = kHoles;
    std::strcpy(game.current_hole_file, "POMPANO.18");
  }
  void TearDown() override {
    install_backend(nullptr);
    FreshMachineInScratchDir::TearDown();
  }

  // The round's only player, strokes spread over the 18 holes.
  void set_player(const char* name, int16_t level, int16_t total) {
    game.player_count = 1;
    PlayerRecord& player = players[0];
    std::strcpy(player.name, name);
    player.level = level;
    player.total = total;
    for (int h = 0; h < kHoles; ++h)
      player.strokes[h] = static_cast<int16_t>(total / 18 + (h < total % 18));
  }
  void end_round(const char* name, int16_t level, int16_t total) {
    set_player(name, level, total);
    game.current_hole = kHoles;
    update_leader_board(LeaderBoardMode::EndOfRound);
  }
  bool show_only() {
    clear_video();
    const uint64_t before = frame_count();
    update_leader_board(LeaderBoardMode::ShowOnly);
    return frame_count() != before;
  }
  static void clear_video() { std::memset(video_memory, 0, kScreenBytes); }

  static void expect_board(const std::vector<Row>& rows) {
    const std::vector<uint8_t> expected = expected_board(rows);
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(video_memory[i], expected[i]) << "first difference at byte " << i;
    }
    EXPECT_EQ(current_palette(), Palette::Menu);
  }

  static std::vector<std::string> file_numbers() {
    std::istringstream in(read_text_file("SCORE.LK").value_or(""));
    std::vector<std::string> numbers;
    for (std::string word; in >> word;) numbers.push_back(word);
    return numbers;
  }
  static void write_numbers(const std::vector<std::string>& numbers) {
    std::string text;
    for (const auto& n : numbers) text += n + " ";
    ASSERT_TRUE(write_text_file("SCORE.LK", text));
  }
};

// Positions of the fields in the file's sequence of numbers: two header
// numbers, 71 per entry, then the tree style.
constexpr size_t kEntry = 2;
constexpr size_t kSeed = kEntry, kNameLength = kEntry + 1, kHolesPlayed = kEntry + 2,
                 kAttribute = kEntry + 3, kTotal = kEntry + 4, kLevel = kEntry + 5,
                 kStrokes = kEntry + 8, kStrokeCheck = kEntry + 26, kNameCodes = kEntry + 27,
                 kNameCheck = kEntry + 45, kRatingCheck = kEntry + 46, kCourseLength = kEntry + 50,
                 kSound = kEntry + 51, kCourseCodes = kEntry + 52, kCourseCheck = kEntry + 70;
constexpr size_t kOneEntryNumbers = 2 + 71 + 1;

TEST_F(LeaderBoard, FirstRoundCreatesTheFileAndShowsOneRow) {
  game.SoundOptions = 7;
  game.TreeStyle = kTreePine;
  end_round("ann", 4, 90);
  expect_board({{"ann", "POMPANO", 3, 90, 17}});
  const auto numbers = file_numbers();
  ASSERT_EQ(numbers.size(), kOneEntryNumbers);
  EXPECT_EQ(numbers[1], "1");
  EXPECT_EQ(numbers[kNameLength], "3");
  EXPECT_EQ(numbers[kHolesPlayed], "18");
  EXPECT_EQ(numbers[kTotal], "90");
  EXPECT_EQ(numbers[kLevel], "4");
  EXPECT_EQ(numbers[kStrokes], "5");
  EXPECT_EQ(numbers[kNameCodes], std::to_string('a'));
  EXPECT_EQ(numbers[kCourseLength], "10");
  EXPECT_EQ(numbers[kSound], "7");
  EXPECT_EQ(numbers.back(), "1");
  EXPECT_EQ(std::stol(numbers[kRatingCheck]) - std::stol(numbers[kSeed]), 32 * 90);
  EXPECT_TRUE(std::filesystem::exists("SCORE.LK"));
  EXPECT_FALSE(std::filesystem::exists("score.lk"));

  // The abort call reads the same file under its other name, and takes the
  // stored options back.
  game.SoundOptions = 0;
  game.TreeStyle = kTreePalm;
  game.current_hole = 3;
  EXPECT_TRUE(show_only());
  expect_board({{"ann", "POMPANO", 3, 90, 17}});
  EXPECT_EQ(game.SoundOptions, 7);
  EXPECT_EQ(game.TreeStyle, kTreePine);
  EXPECT_EQ(game.current_hole, 18);
}

TEST_F(LeaderBoard, ResultsAreRankedAndAFullBoardDropsItsTenth) {
  // The examples of the handicap: 72 at difficulty 1 is 6, 68 at difficulty
  // 5 is 0; 99 and 100 strokes show two and three digits.
  end_round("e", 0, 99);   // 2430
  end_round("b", 8, 68);   // 3808
  end_round("c", 0, 72);   // 3240
  end_round("d", 0, 72);   // equal rating: below c
  end_round("f", 0, 100);  // 2400
  end_round("a", 8, 18);   // 5508
  for (int16_t total = 150; total < 154; ++total) end_round("low", 0, total);
  std::vector<Row> rows{{"a", "POMPANO", 5, 18, 0},     {"b", "POMPANO", 5, 68, 0},
                        {"c", "POMPANO", 1, 72, 6},     {"d", "POMPANO", 1, 72, 6},
                        {"e", "POMPANO", 1, 99, 31},    {"f", "POMPANO", 1, 100, 32},
                        {"low", "POMPANO", 1, 150, 79}, {"low", "POMPANO", 1, 151, 80},
                        {"low", "POMPANO", 1, 152, 81}, {"low", "POMPANO", 1, 153, 82}};
  expect_board(rows);

  // Equal to the tenth: not entered, but the file gets new seeds and fillers.
  const std::string before = read_text_file("SCORE.LK").value_or("");
  end_round("same", 0, 153);
  EXPECT_NE(read_text_file("SCORE.LK").value_or(""), before);
  end_round("g", 0, 120);  // better than the tenth: pushes it out
  rows.pop_back();
  rows.insert(rows.begin() + 6, Row{"g", "POMPANO", 1, 120, 51});
  expect_board(rows);
}

// The factor by level, a level outside the table counting as difficulty 1,
// and the handicap rounded down from the rating.
TEST(Rating, FactorByLevelAndHandicap) {
  const int16_t factors[] = {30, 31, 32, 31, 32, 33, 32, 33, 34};
  for (int16_t level = 0; level <= 8; ++level)
    EXPECT_EQ(rating_factor(level), factors[level]) << level;
  for (int16_t level : {int16_t{-1}, int16_t{9}, int16_t{INT16_MIN}})
    EXPECT_EQ(rating_factor(level), 30);
  struct Case {
    int16_t level, total, rating, handicap;
  } const cases[] = {
      {0, 72, 3240, 6}, {4, 90, 2880, 17}, {8, 68, 3808, 0},   {0, 65, 3450, 0},
      {0, 66, 3420, 0}, {0, 180, 0, 107},  {8, 181, -34, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(rating(c.level, c.total), c.rating);
    EXPECT_EQ(handicap(c.rating), c.handicap);
  }
}

TEST_F(LeaderBoard, CourseIsShownUpToItsFullStopOrEightCharacters) {
  std::strcpy(game.current_hole_file, "ABCDEFGHIJKLMN");
  end_round("ann", 0, 90);
  expect_board({{"ann", "ABCDEFGH", 1, 90, 23}});
  std::strcpy(game.current_hole_file, "MAUI.7");
  end_round("bob", 0, 91);
  expect_board({{"ann", "ABCDEFGH", 1, 90, 23}, {"bob", "MAUI", 1, 91, 24}});
}

TEST_F(LeaderBoard, NoFileShowsNothingOnAbort) {
  EXPECT_FALSE(show_only());
  for (size_t i = 0; i < kScreenBytes; ++i) ASSERT_EQ(video_memory[i], 0);
  EXPECT_EQ(current_palette(), Palette::Game);
}

// Each hand edit to a covered number makes the whole board count as empty;
// edits the checks do not cover leave it valid.
TEST_F(LeaderBoard, HandEditsAreDetected) {
  struct Edit {
    const char* what;
    size_t at;
    long by;
    bool detected;
  } const edits[] = {
      {"a stroke", kStrokes + 5, 1, true},
      {"the total", kTotal, 1, true},
      {"the level", kLevel, 1, true},
      {"the check seed", kSeed, 1, true},
      {"a name character", kNameCodes + 1, 1, true},
      {"the eighth course character", kCourseCodes + 7, 1, true},
      {"the stroke check", kStrokeCheck, 1, true},
      {"the name check", kNameCheck, -1, true},
      {"the rating check", kRatingCheck, 1, true},
      {"the course check", kCourseCheck, 1, true},
      {"the holes played", kHolesPlayed, -1, true},
      {"a filler", 0, 1, false},
      {"a name filler", kNameCodes + 9, 1, false},
      {"the player attribute", kAttribute, 1, false},
      {"the sound options", kSound, -2, false},
      {"the tree style", kOneEntryNumbers - 1, -1, false},
      {"the ninth course character", kCourseCodes + 8, 1, false},
  };
  std::strcpy(game.current_hole_file, "ABCDEFGH.18");
  game.SoundOptions = 7;
  game.TreeStyle = kTreePine;
  end_round("annabell", 2, 80);
  const std::string original = read_text_file("SCORE.LK").value_or("");
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    ASSERT_TRUE(write_text_file("SCORE.LK", original));
    auto numbers = file_numbers();
    numbers[edit.at] = std::to_string(std::stol(numbers[edit.at]) + edit.by);
    write_numbers(numbers);
    EXPECT_EQ(show_only(), !edit.detected);
    if (!edit.detected) expect_board({{"annabell", "ABCDEFGH", 3, 80, 7}});
  }
}

// A file that does not parse, or holds what no board can hold, is an empty
// board: the abort shows nothing, and a round replaces the file.
TEST_F(LeaderBoard, DamagedFilesCountAsEmpty) {
  end_round("ann", 0, 90);
  end_round("bob", 0, 91);
  const auto good = file_numbers();
  struct Damage {
    const char* what;
    size_t at;
    const char* value;
  } const damages[] = {
      {"eleven entries", 1, "11"},
      {"a negative count", 1, "-1"},
      {"a name of nine", kNameLength, "9"},
      {"a course of fifteen", kCourseLength, "15"},
      {"nineteen holes", kHolesPlayed, "19"},
      {"level nine", kLevel, "9"},
      {"a word", kTotal, "ninety"},
      {"a number with text", kStrokes, "5x"},
      {"a huge number", kSeed, "99999999999999999999"},
      {"a zero character", kNameCodes, "0"},
      {"a stroke of eleven", kStrokes, "11"},
      {"tree style two", good.size() - 1, "2"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    auto numbers = good;
    numbers[damage.at] = damage.value;
    write_numbers(numbers);
    EXPECT_FALSE(show_only());
  }
  for (size_t keep : {size_t{0}, size_t{1}, size_t{40}, good.size() - 1}) {
    SCOPED_TRACE("cut after " + std::to_string(keep) + " numbers");
    write_numbers(std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(keep)));
    EXPECT_FALSE(show_only());
  }
  ASSERT_TRUE(write_text_file("SCORE.LK", std::string("\x01\xff garbage\n", 11)));
  EXPECT_FALSE(show_only());

  end_round("cy", 0, 100);
  expect_board({{"cy", "POMPANO", 1, 100, 32}});
  EXPECT_EQ(file_numbers().size(), kOneEntryNumbers);
}

// A failed check does not stop the reading: the options stored at the end
// of a rejected file are still taken, unless the text itself stops parsing.
TEST_F(LeaderBoard, RejectedFileStillGivesItsOptions) {
  game.SoundOptions = 7;
  game.TreeStyle = kTreePine;
  end_round("ann", 0, 90);
  auto numbers = file_numbers();
  numbers[kStrokes] = std::to_string(std::stol(numbers[kStrokes]) + 1);
  numbers[kSound] = "3";
  numbers.back() = "0";
  write_numbers(numbers);
  game.SoundOptions = 0;
  game.current_hole = 5;
  EXPECT_FALSE(show_only());
  EXPECT_EQ(game.SoundOptions, 3);
  EXPECT_EQ(game.TreeStyle, kTreePalm);
  EXPECT_EQ(game.current_hole, 18);

  numbers[kTotal] = "ninety";
  write_numbers(numbers);
  game.SoundOptions = 7;
  game.TreeStyle = kTreePine;
  EXPECT_FALSE(show_only());
  EXPECT_EQ(game.SoundOptions, 7);
  EXPECT_EQ(game.TreeStyle, kTreePine);
}

// A stored board that counts fewer holes played is read as it stands, and the
// round's results are still written with all 18 holes, so they read back.
TEST_F(LeaderBoard, BoardOfFewerHolesTakesAWholeRound) {
  ::LeaderBoard stored{};
  stored.count = 1;
  LeaderBoardEntry& old = stored.entries[0];
  std::strcpy(old.name, "old");
  std::strcpy(old.course, "POMPANO.17");
  for (int h = 0; h < 17; ++h) old.strokes[h] = 4;
  old.total = 68;
  ASSERT_TRUE(write_text_file("SCORE.LK", format_score_file(stored, 17, 7, kTreePalm)));
  end_round("new", 0, 90);
  EXPECT_EQ(file_numbers()[kHolesPlayed], "18");
  EXPECT_TRUE(show_only());
  expect_board({{"old", "POMPANO", 1, 68, 2}, {"new", "POMPANO", 1, 90, 23}});
}

TEST_F(LeaderBoard, UnwritableFileIsNeitherWrittenNorShown) {
  std::filesystem::create_directory("SCORE.LK");
  set_player("ann", 0, 90);
  clear_video();
  const uint64_t before = frame_count();
  update_leader_board(LeaderBoardMode::EndOfRound);
  EXPECT_EQ(frame_count(), before);
  for (size_t i = 0; i < kScreenBytes; ++i) ASSERT_EQ(video_memory[i], 0);
  EXPECT_TRUE(std::filesystem::is_directory("SCORE.LK"));
}

}  // namespace
