/*
 * Tests the hole loader from the outside: each case writes a hole file into a scratch directory,
 * calls load_hole and checks the globals it fills, namely hole, game, players and the report from
 * last_hole_load. Most cases pass plain text through load, which scrambles it first; those about
 * raw bytes or file names write the files themselves. Together they pin down the record grammar,
 * what a failed load leaves behind, the table limits, the search order and the notice for a
 * missing file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "course/hole_files.h"
#include "state/game_state.h"

namespace {

constexpr const char* kTeeAndPin = "b 10 20\nh 300 -40\n";

using Entries = std::vector<std::pair<int, int>>;

// The table is flat: a header {corner count, fill byte}, then that many {x, y} corners, then the
// next header.
Entries shape_entries() {
  Entries entries;
  for (int i = 0; i < hole.shape_entries; ++i)
    entries.emplace_back(hole.shape_table[i].a, hole.shape_table[i].b);
  return entries;
}

// Values are set beforehand so that the resets show: loading hole 4 clears both players' strokes
// for that hole alone and takes the ball off the green. A shape may open with u as well as p, and
// trees may come after the h line.
TEST_F(HoleFiles, LoadsEveryRecordAndPlacesTheBall) {
  game.player_count = 2;
  game.current_hole = 4;
  players[0].strokes[4] = 7;
  players[1].strokes[4] = 3;
  players[1].strokes[5] = 2;
  game.on_green = 1;
  ASSERT_TRUE(
      load("; a comment\n"
           "b 10 20\n"
           "t -50 5\n"
           "u 0 0 10 0 10\n"
           "p 10 10\n"
           "e 0 10\n"
           "; between shapes\n"
           "h 300 -40\n"
           "t 7 900\n"));
  EXPECT_EQ(hole.tee_x, 10);
  EXPECT_EQ(hole.tee_y, 20);
  EXPECT_EQ(hole.pin_x, 300);
  EXPECT_EQ(hole.pin_y, -40);
  ASSERT_EQ(hole.tree_count, 2);
  EXPECT_EQ(hole.trees[0], (Point16{-50, 5}));
  EXPECT_EQ(hole.trees[1], (Point16{7, 900}));
  EXPECT_EQ(hole.shape_count, 1);
  // The header's 4 counts corners without itself, so one shape of four corners takes five entries.
  EXPECT_EQ(shape_entries(), (Entries{{4, 0x00}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  EXPECT_EQ(hole.bounds_empty, 0);
  // The bounds come from different records: -50 and 900 from the two trees, 300 and -40 from the
  // pin.
  EXPECT_EQ(hole.min_x, -50);
  EXPECT_EQ(hole.max_x, 300);
  EXPECT_EQ(hole.min_y, -40);
  EXPECT_EQ(hole.max_y, 900);
  EXPECT_EQ(game.ball_x, 10);
  EXPECT_EQ(game.ball_y, 20);
  EXPECT_EQ(game.aim_x, 300);
  EXPECT_EQ(game.aim_y, -40);
  EXPECT_EQ(players[0].strokes[4], 0);
  EXPECT_EQ(players[1].strokes[4], 0);
  EXPECT_EQ(players[1].strokes[5], 2);
  EXPECT_EQ(game.on_green, 0);
}

// Kinds outside 0..10, negative ones included, load with the same 0xFF fill as several known
// kinds. Each load starts the table afresh, so the shape is at entry 0.
TEST_F(HoleFiles, KindsBecomeFillBytes) {
  const std::pair<int, uint8_t> kinds[] = {
      {0, 0xAA}, {1, 0x55}, {2, 0xCC}, {3, 0x77},  {4, 0xFF},  {5, 0xFF},  {6, 0x22},
      {7, 0xFF}, {8, 0xFF}, {9, 0xFF}, {10, 0x00}, {11, 0xFF}, {-1, 0xFF}, {255, 0xFF}};
  for (const auto& [kind, fill] : kinds) {
    ASSERT_TRUE(load(std::string(kTeeAndPin) + "p 0 0 10 0 " + std::to_string(kind) + "\ne 0 10\n"))
        << kind;
    EXPECT_EQ(hole.shape_table[0].b, fill) << kind;
  }
}

// The sign of the turn decides the order. From (0,0) by (10,0) to (0,10) the cross product is 10 *
// 10 = 100, so the corners stay as written; by (0,10) to (10,0) it is -100, so they are stored
// last to first.
TEST_F(HoleFiles, ShapesAreStoredTurningThePositiveWay) {
  // The smallest shape is an opening line and an e line.
  ASSERT_TRUE(load(std::string(kTeeAndPin) + "p 0 0 10 0 0\ne 0 10\n" + "p 0 0 0 10 1\ne 10 0\n"));
  EXPECT_EQ(hole.shape_count, 2);
  EXPECT_EQ(hole.shape_entries, 8);
  EXPECT_EQ(shape_entries(),
            (Entries{{3, 0xAA}, {0, 0}, {10, 0}, {0, 10}, {3, 0x55}, {10, 0}, {0, 10}, {0, 0}}));
  // Steep first edges take the other branch of the direction test.
  ASSERT_TRUE(
      load(std::string(kTeeAndPin) + "p 0 0 1 10 0\ne -5 5\n" + "p 0 0 1 -10 0\ne -5 -5\n"));
  EXPECT_EQ(shape_entries(),
            (Entries{{3, 0xAA}, {0, 0}, {1, 10}, {-5, 5}, {3, 0xAA}, {-5, -5}, {1, -10}, {0, 0}}));
}

struct BadFile {
  const char* what;
  std::string text;
  int line;  // of the first fault; 0 when it is the whole file's
};

TEST_F(HoleFiles, EveryFaultFailsTheLoadAtItsLine) {
  const std::string head = kTeeAndPin;
  const BadFile cases[] = {
      {"unknown letter", head + "x 1 2\n", 3},
      {"upper-case record", head + "B 1 2\n", 3},
      {"blank line", head + "\n", 3},
      {"leading blank", head + " t 1 2\n", 3},
      {"tree with one number", head + "t 5\n", 3},
      {"opening line with four numbers", head + "p 0 0 10 0\ne 0 10\n", 3},
      {"corner with one number", head + "p 0 0 10 0 1\np 5\ne 0 10\n", 4},
      {"e with one number", head + "p 0 0 10 0 1\ne 0\n", 4},
      {"comment inside a shape", head + "p 0 0 10 0 1\n; no\ne 0 10\n", 4},
      {"tree inside a shape", head + "p 0 0 10 0 1\nt 1 1\ne 0 10\n", 4},
      {"collinear corners", head + "p 0 0 10 10 1\ne 20 20\n", 4},
      {"collinear, steep", head + "p 0 0 1 10 1\ne 2 20\n", 4},
      {"first two corners coincide", head + "p 5 5 5 5 1\ne 0 10\n", 4},
      {"e with no shape open", head + "e 0 10\n", 3},
      {"no h line", "b 1 2\nt 3 4\n", 0},
      {"no b line", "h 1 2\n", 0},
      {"only b line has one number", "b 7\nh 1 2\n", 0},
      {"long tree word leaves no numbers", head + "tttttttttttttttttttttttt 5 5\n", 3},
  };
  for (const BadFile& bad : cases) {
    EXPECT_FALSE(load(bad.text)) << bad.what;
    EXPECT_EQ(last_hole_load().fault_line, bad.line) << bad.what;
    EXPECT_NE(last_hole_load().fault, nullptr) << bad.what;
    // Even after a failure the table must be walkable from header to header, with no half-stored
    // shape in it.
    EXPECT_TRUE(shape_table_consistent()) << bad.what;
  }
}

TEST_F(HoleFiles, ReadingStopsAfterTheFaultyLine) {
  EXPECT_FALSE(load(std::string(kTeeAndPin) + "t 1 1\nx\nt 2 2\n"));
  EXPECT_EQ(hole.tree_count, 1);
  // A collinear shape is still stored before reading stops.
  EXPECT_FALSE(load(std::string(kTeeAndPin) + "p 0 0 10 10 1\ne 20 20\nt 2 2\n"));
  EXPECT_EQ(hole.shape_count, 1);
  EXPECT_EQ(hole.tree_count, 0);
}

// Too few numbers leave the earlier point standing, while a third number is dropped and the first
// two are used. A later valid h line replaces the pin.
TEST_F(HoleFiles, PointRecordsWithTheWrongCountAreIgnored) {
  ASSERT_TRUE(load("b 4 5\nb 9\nh 1 2\nh 3 4 99\nh\n"));
  EXPECT_EQ(hole.tee_x, 4);
  EXPECT_EQ(hole.tee_y, 5);
  EXPECT_EQ(hole.pin_x, 3);
  EXPECT_EQ(hole.pin_y, 4);
  // The replaced pin (1, 2) still counts in the bounds: the tee's x is 4 and the final pin's is 3.
  EXPECT_EQ(hole.min_x, 1);
  EXPECT_EQ(hole.max_x, 4);
}

// The ball goes to the new tee although the load fails, while the aim stays at the pin of the load
// before.
TEST_F(HoleFiles, AMissingPinStillPlacesTheBall) {
  ASSERT_TRUE(load("b 0 0\nh 500 600\n"));
  EXPECT_FALSE(load("b 11 12\nt 1 1\n"));
  EXPECT_EQ(hole.tree_count, 1);
  EXPECT_EQ(game.ball_x, 11);
  EXPECT_EQ(game.ball_y, 12);
  EXPECT_EQ(game.aim_x, 500);
  EXPECT_EQ(game.aim_y, 600);
}

TEST_F(HoleFiles, RecordWordsTakeAtMostNineteenCharacters) {
  // The numbers are read from where the word stops.
  ASSERT_TRUE(load("b234567890123456789 7 8\nh 1 1\n"));
  EXPECT_EQ(hole.tee_x, 7);
  // The word ends after its 19th character, so the leftover 0 is read as the first number, 7 as
  // the second, and 8 is surplus.
  ASSERT_TRUE(load("b2345678901234567890 7 8\nh 1 1\n"));
  EXPECT_EQ(hole.tee_x, 0);
  EXPECT_EQ(hole.tee_y, 7);
}

TEST_F(HoleFiles, NumbersKeepSixteenBits) {
  ASSERT_TRUE(load("b -32768 32767\nh 40000 -1\n"));
  EXPECT_EQ(hole.tee_x, -32768);
  EXPECT_EQ(hole.tee_y, 32767);
  // 40000 wraps to 40000 - 65536 = -25536.
  EXPECT_EQ(hole.pin_x, static_cast<int16_t>(40000));
}

// Trees are numbered by their x from 0, so the last one kept is 1199 of the 1300 written. The
// surplus is no fault, and it does not widen the bounds either.
TEST_F(HoleFiles, TreesBeyondTheTableAreIgnored) {
  std::string text = kTeeAndPin;
  for (int i = 0; i < 1300; ++i) text += "t " + std::to_string(i) + " 0\n";
  ASSERT_TRUE(load(text));
  EXPECT_EQ(hole.tree_count, kMaxTrees);
  EXPECT_EQ(hole.trees[kMaxTrees - 1], (Point16{1199, 0}));
  EXPECT_EQ(hole.max_x, 1199);
}

// Tee, pin and tree each push out a different side; the small shape lies within them.
TEST_F(HoleFiles, OutsidePointsWidenTheBounds) {
  ASSERT_TRUE(load("b -900 5\nh 800 -700\nt 0 999\np 0 0 10 0 1\ne 0 10\n"));
  EXPECT_EQ(hole.min_x, -900);
  EXPECT_EQ(hole.max_x, 800);
  EXPECT_EQ(hole.min_y, -700);
  EXPECT_EQ(hole.max_y, 999);
}

// Corner i is at (first_x + i, i * i). The opening line holds two corners and each further line
// one, so the text has corners - 1 lines and the shape takes corners + 1 entries. Needs at least 3
// corners.
std::string polygon(int corners, int first_x) {
  // Corners on a convex arc, so no three are collinear.
  std::string text =
      "p " + std::to_string(first_x) + " 0 " + std::to_string(first_x + 1) + " 1 4\n";
  for (int i = 2; i < corners - 1; ++i) {
    text += "p " + std::to_string(first_x + i) + " " + std::to_string(i * i) + "\n";
  }
  return text + "e " + std::to_string(first_x + corners - 1) + " " +
         std::to_string((corners - 1) * (corners - 1)) + "\n";
}

TEST_F(HoleFiles, ShapesAtTheCornerLimit) {
  const std::string head = std::string(kTeeAndPin) + polygon(3, 0);
  ASSERT_TRUE(load(head + polygon(kMaxOpenCorners, 0)));
  // The triangle in front takes entries 0..3, so the large shape's header is entry 4.
  EXPECT_EQ(hole.shape_table[4].a, kMaxOpenCorners);
  EXPECT_EQ(hole.shape_entries, 4 + 1 + kMaxOpenCorners);

  // 193 corners closed by e, and 194 whose p line drops the shape before its e.
  for (const int corners : {kMaxOpenCorners + 1, kMaxOpenCorners + 2}) {
    EXPECT_FALSE(load(head + polygon(corners, 0))) << corners;
    EXPECT_EQ(hole.shape_count, 1) << corners;
    EXPECT_EQ(hole.shape_entries, 4) << corners;
    // The head has 4 lines and the polygon corners - 1, so this is its e line: 4 + 193 - 1 = 196
    // for 193 corners.
    EXPECT_EQ(last_hole_load().fault_line, 4 + corners - 1) << corners;
    EXPECT_GE(last_hole_load().note_count, 1) << corners;
  }
}

TEST_F(HoleFiles, ShapesAtTheTableLimit) {
  std::string full = kTeeAndPin;
  // A triangle takes 1 + 3 entries, so a quarter as many triangles fill the table to its last
  // entry.
  for (int s = 0; s < kShapeEntries / 4; ++s) full += polygon(3, s);
  ASSERT_TRUE(load(full));
  EXPECT_EQ(hole.shape_entries, kShapeEntries);
  EXPECT_EQ(hole.shape_count, kShapeEntries / 4);

  // A further shape is not stored; its e line then has no shape to close.
  EXPECT_FALSE(load(full + polygon(3, 0)));
  EXPECT_EQ(hole.shape_entries, kShapeEntries);
  EXPECT_TRUE(shape_table_consistent());

  // A shape that opens in the last entries but cannot fit.
  std::string nearly = kTeeAndPin;
  for (int s = 0; s < 948; ++s) nearly += polygon(3, s);
  // 948 * 4 = 3792, and five corners with their header add 6. The room left is too small for a
  // triangle's 4 entries or a four-cornered shape's 5, and the refused shape must leave the count
  // untouched.
  nearly += polygon(5, 0);  // 3798 entries
  ASSERT_TRUE(load(nearly));
  ASSERT_EQ(hole.shape_entries, 3798);
  EXPECT_FALSE(load(nearly + polygon(3, 0)));
  EXPECT_EQ(hole.shape_entries, 3798);
  EXPECT_TRUE(shape_table_consistent());
  EXPECT_FALSE(load(nearly + polygon(4, 0)));
  EXPECT_EQ(hole.shape_entries, 3798);
  EXPECT_TRUE(shape_table_consistent());
}

// Unlike a fault, an unclosed shape does not fail the load; it is dropped and leaves a note.
TEST_F(HoleFiles, AShapeLeftOpenAtTheEndIsDropped) {
  ASSERT_TRUE(load(std::string(kTeeAndPin) + "p 0 0 10 0 1\ne 0 10\np 0 0 10 0 1\np 10 10\n"));
  EXPECT_EQ(hole.shape_count, 1);
  EXPECT_EQ(hole.shape_entries, 4);
  EXPECT_EQ(last_hole_load().note_count, 1);
}

// A stored byte that no plain character scrambles to at the n-th character.
char unmappable_byte(int n) {
  // The offset moves on once a character, newlines not counted, so n steps give the offset used
  // for the n-th character.
  int16_t offset = 0;
  for (int i = 0; i < n; ++i) offset = next_scramble_offset(offset);
  for (int b = ' '; b < 0x80; ++b) {
    if (!unscramble_value(static_cast<uint8_t>(b), offset)) return static_cast<char>(b);
  }
  ADD_FAILURE() << "every byte maps";
  return 0;
}

TEST_F(HoleFiles, AnUnmappableByteFailsAfterItsLineIsParsed) {
  const std::string plain = std::string(kTeeAndPin) + "t 5 5 \nt 6 6\n";
  std::string bytes = scrambled(plain);
  // Without newlines the first two lines have 7 + 9 = 16 characters and the blank is the 6th of
  // the third. Scrambling keeps the length, so the index found in the plain text also fits the
  // stored bytes. The blank comes after both numbers, so the tree is still read before the load
  // fails.
  const size_t blank = plain.find("5 \n") + 1;  // the 22nd character
  bytes[blank] = unmappable_byte(22);
  dir_.write("HOLE.1", bytes);
  EXPECT_FALSE(load_hole("HOLE.1"));
  EXPECT_EQ(last_hole_load().fault_line, 3);
  EXPECT_EQ(hole.tree_count, 1);
}

// The same file with noise added must load as before: carriage returns, the high bit set on each
// stored byte, newlines too, and zero bytes in between.
TEST_F(HoleFiles, LinesAreReadInTextMode) {
  const std::string plain = std::string(kTeeAndPin) + "t 1 2\np 0 0 10 0 1\ne 0 10\n";
  const std::string clean = scrambled(plain);
  std::string noisy;
  for (char c : clean) {
    if (c == '\n') noisy += "\r";
    noisy += static_cast<char>(c | 0x80);
    if (c == '1') noisy += '\0';
  }
  // Ends the file for the reader; were the text after it read, its unknown record would fail the
  // load.
  noisy += "\x1A";
  noisy += scrambled("garbage that is never read\n");
  dir_.write("HOLE.1", noisy);
  ASSERT_TRUE(load_hole("HOLE.1")) << last_hole_load().fault;
  EXPECT_EQ(hole.tree_count, 1);
  EXPECT_EQ(hole.shape_count, 1);
}

TEST_F(HoleFiles, LongLinesAreReadInPiecesOfSeventyNine) {
  const std::string head = kTeeAndPin;
  // The semicolon and 78 letters fill one piece exactly, and the newline left over does not count
  // as a blank line.
  EXPECT_TRUE(load(head + ";" + std::string(78, 'x') + "\nt 1 1\n"));
  EXPECT_EQ(hole.tree_count, 1);
  // One letter more is left for a second piece, where x is an unknown record. The fault still
  // carries the number of the file's line, 3.
  EXPECT_FALSE(load(head + ";" + std::string(79, 'x') + "\n"));
  EXPECT_EQ(last_hole_load().fault_line, 3);
  // The rest of a long comment becomes a line of its own.
  EXPECT_TRUE(load(head + ";" + std::string(78, 'x') + "t 4 4\n"));
  EXPECT_EQ(hole.tree_count, 1);
  EXPECT_EQ(hole.trees[0], (Point16{4, 4}));
}

// POMPANO.4 exists in both places and the copy in the course directory wins, as its tee 1 shows.
// POMPANO.5 is found in the current directory, by a name given in lower case.
TEST_F(HoleFiles, TheCourseDirectoryIsSearchedFirst) {
  write_hole("POMPANO/POMPANO.4", "b 1 1\nh 2 2\n");
  write_hole("POMPANO.4", "b 3 3\nh 4 4\n");
  write_hole("POMPANO.5", "b 5 5\nh 6 6\n");
  std::strcpy(game.current_hole_file, "POMPANO.4");
  EXPECT_TRUE(load_hole(game.current_hole_file));
  EXPECT_EQ(hole.tee_x, 1);
  EXPECT_TRUE(load_hole("pompano.5"));
  EXPECT_EQ(hole.tee_x, 5);
}

// The hole is emptied even though no file was found, while the ball and the strokes keep their
// values.
TEST_F(HoleFiles, AMissingFileLeavesTheBallAlone) {
  game.ball_x = 77;
  game.player_count = 1;
  players[0].strokes[0] = 4;
  EXPECT_FALSE(load_hole("POMPANO.9"));
  EXPECT_EQ(game.quit, 0);  // a failed load is not the end of the game
  EXPECT_EQ(game.ball_x, 77);
  EXPECT_EQ(players[0].strokes[0], 4);
  EXPECT_EQ(hole.shape_entries, 0);
  EXPECT_EQ(hole.bounds_empty, 1);
}

// Samples on both sides of each edge pin down the layout: a band in colour 1 over rows 36..57, and
// in it a box in colour 2 over columns 64..255 and rows 40..53.
TEST_F(HoleFiles, TheNoticeShowsTheName) {
  load_hole("POMPANO.9");
  const uint8_t* screen = video_memory;
  EXPECT_EQ(pixel(screen, 0, 35), 0);
  for (const int row : {36, 39, 54, 57}) EXPECT_EQ(pixel(screen, 160, row), 1) << row;
  EXPECT_EQ(pixel(screen, 0, 58), 0);
  EXPECT_EQ(pixel(screen, 63, 45), 1);
  EXPECT_EQ(pixel(screen, 64, 40), 2);
  EXPECT_EQ(pixel(screen, 255, 53), 2);
  EXPECT_EQ(pixel(screen, 256, 45), 1);
  // 'l' at (72, 42) and 'P' at (176, 42): ink in colour 3 on colour 2.
  EXPECT_EQ(pixel(screen, 72, 42), 2);
  EXPECT_EQ(pixel(screen, 73, 42), 3);
  EXPECT_EQ(pixel(screen, 176, 42), 2);
  EXPECT_EQ(pixel(screen, 177, 42), 3);
  EXPECT_EQ(pixel(screen, 177, 49), 3);
}

}  // namespace
