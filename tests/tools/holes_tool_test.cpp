/*
 * Runs the hole-file tool as a separate process and compares its exit status, output and written
 * files with exact expectations. Most tests put plain hole text into a scratch directory, scramble
 * it with the tool itself, and hand the result to another of its commands. Status 0 means success
 * even when warnings are printed, 1 means the input was refused or faulty, and 2 means wrong
 * usage. The last tests read the course sources and the built files beside the tool, so the build
 * must have placed those first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/replay_run.h"

namespace fs = std::filesystem;

namespace {

ReplayResult holes(const std::vector<std::string>& args) {
  std::vector<std::string> argv{DIVOTCRAFT_HOLES};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_command(argv);
}

// Every character a hole file may hold, in lines of at most 79.
std::string every_reachable_character() {
  const std::string all =
      " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.;,:'()/!?+=#\"_&*%<>";
  // The 84 characters do not fit on one line after the comment mark, so they are split into lines
  // of 62 and 26. The third line has 2 + 77 = 79 characters, exactly the limit.
  return "; " + all.substr(0, 60) + "\n; " + all.substr(60) + "\n" + "; " + std::string(77, 'e') +
         "\n";
}

TEST(HolesTool, ScrambleAndUnscrambleRoundTrip) {
  ScratchDir dir;
  const std::string plain = every_reachable_character() + "b 0 0\nh 10 -20";  // no final line feed
  dir.write("plain.txt", plain);
  ASSERT_EQ(
      holes({"scramble", (dir / "plain.txt").string(), "-o", (dir / "HOLE.1").string()}).status, 0);
  const std::string stored = dir.read("HOLE.1");
  // Scrambling keeps the length, so an index into the plain text is also valid in the stored text.
  // The checks below rely on this.
  ASSERT_EQ(stored.size(), plain.size());
  ReplayResult back = holes({"unscramble", (dir / "HOLE.1").string()});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(back.out, plain);

  // Not readable as plain text: a run of one character is stored as many.
  size_t same = 0;
  // Line feeds are left out because they are stored as they are. The plain text has 184 bytes and
  // 184 / 20 is 9, so at most 8 characters may stay unchanged by chance.
  for (size_t i = 0; i < plain.size(); ++i) same += plain[i] == stored[i] && plain[i] != '\n';
  EXPECT_LT(same, plain.size() / 20);
  const size_t run = plain.find(std::string(77, 'e'));
  // The 77 equal letters must turn into more than 40 different characters, which a fixed
  // letter-for-letter substitution could not do.
  EXPECT_GT(std::set<char>(stored.begin() + run, stored.begin() + run + 77).size(), 40u);
  // The lower bound excludes the space, so spaces too must be stored as visible characters.
  for (char c : stored) EXPECT_TRUE(c == '\n' || (c > ' ' && c < 0x7F)) << int(c);

  // Windows line ends in a source are dropped.
  dir.write("crlf.txt", "b 0 0\r\nh 1 1\r\n");
  const ReplayResult crlf = holes({"scramble", (dir / "crlf.txt").string()});
  ASSERT_EQ(crlf.status, 0);
  // Comparing sizes is enough because scrambling keeps the length: 14 bytes go in, and 12 remain
  // without the two carriage returns.
  EXPECT_EQ(crlf.out.size(), std::string("b 0 0\nh 1 1\n").size());
}

TEST(HolesTool, ScrambleRefusesWhatTheGameCouldNotRead) {
  ScratchDir dir;
  // The tilde is printable but outside the accepted set, so it is quoted; the tab is named by its
  // number. The third text has two empty lines, then 1 + 79 = 80 characters, one too many.
  for (const auto& [text, reason] :
       {std::pair{std::string("b 0 0\nh 0 0 ~\n"), "line 2: the character '~'"},
        {"b 0 0\n\tt 1 1\n", "line 2: the byte 9"},
        {"\n\n;" + std::string(79, 'x') + "\n", "line 3: longer than 79"}}) {
    dir.write("plain.txt", text);
    const ReplayResult result =
        holes({"scramble", (dir / "plain.txt").string(), "-o", (dir / "OUT.1").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
    // A refused source must not leave an output file behind, not even a partial one.
    EXPECT_FALSE(dir.exists("OUT.1"));
  }
}

// The game reads at most 1 MiB of a file: a source of exactly that converts, a
// larger one is refused rather than cut.
TEST(HolesTool, ConversionsRefuseInputTheGameWouldCut) {
  ScratchDir dir;
  const std::string line = "; " + std::string(61, 'x') + "\n";  // 64 bytes
  constexpr size_t kMiB = 1 << 20;
  for (const auto& [size, fits] : {std::pair{kMiB, true}, {2 * kMiB, false}, {kMiB + 1, false}}) {
    std::string text;
    while (text.size() < size) text += line;
    // The loop adds whole lines and may overshoot, so the text is cut to the exact size. 1 MiB is
    // 16384 lines of 64 bytes and ends on a line feed; one byte more leaves a lone semicolon on a
    // last line.
    text.resize(size);
    dir.write("plain.txt", text);
    const ReplayResult result =
        holes({"scramble", (dir / "plain.txt").string(), "-o", (dir / "OUT.1").string()});
    EXPECT_EQ(result.status, fits ? 0 : 1) << size << ": " << result.err;
    EXPECT_EQ(dir.exists("OUT.1"), fits) << size;
    if (!fits) {
      EXPECT_NE(result.err.find("larger than 1048576 bytes"), std::string::npos) << result.err;
      // The input is plain text, not scrambled, but its size must be the reason given.
      const ReplayResult back = holes({"unscramble", (dir / "plain.txt").string()});
      EXPECT_EQ(back.status, 1);
      EXPECT_NE(back.err.find("larger than 1048576 bytes"), std::string::npos) << back.err;
    }
    // Without this, the output of the case that fits would still exist when the next case checks
    // that none was written. Removing a file that is not there is no error.
    fs::remove(dir / "OUT.1");
  }
}

TEST(HolesTool, WrongUsageExitsTwo) {
  // Covers no command, an unknown one, too few or too many files, an option without its value, a
  // preview without an output and an unknown view. Nothing here needs a file to exist.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"frob"},
           {"scramble"},
           {"scramble", "a", "b"},
           {"unscramble", "a", "-o"},
           {"check"},
           {"preview", "HOLE.1"},
           {"preview", "HOLE.1", "-o", "x.png", "--view", "side"}}) {
    const ReplayResult result = holes(args);
    EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(result.err.find("usage"), std::string::npos);
  }
}

class Check : public ::testing::Test {
 protected:
  // Writes the plain text beside the target, scrambles it and returns the path of the result.
  // Using a name again replaces the earlier hole.
  std::string hole(const std::string& name, const std::string& plain) {
    dir_.write(name + ".txt", plain);
    const std::string out = (dir_ / name).string();
    // ASSERT_EQ cannot be used here, since it returns without a value and this function returns a
    // string.
    EXPECT_EQ(holes({"scramble", (dir_ / (name + ".txt")).string(), "-o", out}).status, 0);
    return out;
  }
  ScratchDir dir_;
};

TEST_F(Check, ReportsCountsOrTheFirstFault) {
  // The first p line opens a shape with two corners, a further p adds one, and e adds the last and
  // closes it: 2 + 1 + 1 = 4 corners.
  const std::string good =
      hole("GOOD.1", "b 2 2\nh 8 8\nt 5 5\nt 6 6\np 0 0 10 0 0\np 10 10\ne 0 10\n");
  const std::string bad = hole("BAD.1", "b 0 0\nh 100 0\np 0 0 10 0 1\n; oops\ne 0 10\nx\n");
  const std::string no_pin = hole("NOPIN.1", "b 0 0\n");
  const std::string missing = (dir_ / "NONE.1").string();

  const ReplayResult ok = holes({"check", good});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, good + ": ok (1 shapes, 2 trees, 4 corners)\n");

  // A faulty file does not stop the run: the files after it are still checked in the order given,
  // and one fault is enough for status 1.
  const ReplayResult all = holes({"check", good, bad, no_pin, missing});
  EXPECT_EQ(all.status, 1);
  EXPECT_EQ(all.out, good + ": ok (1 shapes, 2 trees, 4 corners)\n" + bad +
                         ": line 4: only p, u and e lines may come while a shape is open\n" +
                         no_pin + ": no valid h line (pin)\n" + missing + ": cannot be read\n");
}

TEST_F(Check, WarnsOnShapesThatDrawBadly) {
  // An arrow head is not convex; starting it at its inner corner stores it
  // turning the wrong way.
  const std::string file = hole("WARN.1",
                                "b 0 0\nh 100 0\n"
                                "p 0 0 10 0 1\np 10 10\ne 0 10\n"
                                "p 0 0 20 10 1\np 0 20\ne 5 10\n"
                                "p 0 20 5 10 1\np 0 0\ne 20 10\n"
                                "p 0 0 10 0 1\np 10 10\np 0 10\np 10 0\np 0 0\ne 5 -1\n"
                                "p 0 1 0 0 2\np 10 0\np 20 0\ne 10 1\n");
  const ReplayResult result = holes({"check", file});
  EXPECT_EQ(result.status, 0);
  // The first two name the corner that bends inwards.
  EXPECT_EQ(result.out, file + ": warning: line 8: shape is not convex\n" + file +
                            ": warning: line 9: shape is not convex\n" + file +
                            ": warning: line 9: shape is wound the wrong way after storing\n" +
                            file + ": warning: line 12: shape is not convex\n" + file +
                            ": warning: line 2: the pin lies outside every shape\n" + file +
                            ": ok (5 shapes, 0 trees, 24 corners)\n");
}

// Where the ball would start or finish in water or off every shape, and a
// line the loader reads as two.
TEST_F(Check, WarnsOnTeeAndPinGroundAndLongLines) {
  const std::string fairway = "p -500 -500 500 -500 0\np 500 500\ne -500 500\n";
  // The pond lies wholly inside the fairway, and a point in both, such as (150, 0), is reported as
  // water.
  const std::string pond = "p 100 -50 200 -50 1\np 200 50\ne 100 50\n";
  // Line feeds are stored plain, so taking one out of a scrambled file joins
  // two lines into one the game reads in two parts.
  // (Appended, not concatenated: GCC 12 at -O3 warns of the concatenation's
  // memcpy, a false -Wrestrict.)
  std::string long_comment = ";";
  // The first comment line is 1 + 78 = 79 characters, the longest that scramble accepts. Joined
  // with the 21 of the next it makes 100, and the cut after 79 falls where the line feed was, so
  // the rest still starts with a semicolon and loads as a comment.
  long_comment.append(78, 'x').append("\n;").append(20, 'x').append("\n");
  struct Case {
    std::string text, warning, counts;
  };
  for (const Case& c : std::vector<Case>{
           {"b 0 0\nh 150 0\n" + fairway + pond, "line 2: the pin is in water",
            "2 shapes, 0 trees, 8"},
           {"h 0 0\n" + fairway + pond + "b 150 10\n", "line 8: the tee is in water",
            "2 shapes, 0 trees, 8"},
           {"b 0 0\nh 900 0\n" + fairway, "line 2: the pin lies outside every shape",
            "1 shapes, 0 trees, 4"},
           {"b 0 0\nh 10 0\n" + long_comment + fairway,
            "line 3: longer than 79 characters: the game reads the rest as a line of its own",
            "1 shapes, 0 trees, 4"},
       }) {
    const std::string file = hole("GROUND.1", c.text);
    if (c.text.find(long_comment) != std::string::npos) {
      std::string stored = dir_.read("GROUND.1");
      // Finds the third line feed, the one ending the first long comment line after the b and h
      // lines, and erases it. This is done on the stored file because scramble refuses such a line
      // in a source.
      stored.erase(stored.find('\n', stored.find('\n', stored.find('\n') + 1) + 1), 1);
      dir_.write("GROUND.1", stored);
    }
    const ReplayResult result = holes({"check", file});
    EXPECT_EQ(result.status, 0) << c.text;
    EXPECT_EQ(result.out,
              file + ": warning: " + c.warning + "\n" + file + ": ok (" + c.counts + " corners)\n");
  }
}

// The pairs sit on both sides of each limit: 250 yards is the last par 3 and 470 the last par 4.
// For the pin at 2400 3600 the distance is about 4326.7 units, or 360.6 yards, given as 360; 5651
// units are 470.9 yards and still par 4.
TEST_F(Check, YardsGivesTheLengthAndItsPar) {
  // 12 units a yard; the distance is cut to whole yards as the tee view shows it.
  for (const auto& [pin, said] : std::vector<std::pair<std::string, std::string>>{
           {"h 3000 0", "250 yards, par 3\n"},
           {"h 3012 0", "251 yards, par 4\n"},
           {"h 2400 3600", "360 yards, par 4\n"},
           {"h 5651 0", "470 yards, par 4\n"},
           {"h 0 -5652", "471 yards, par 5\n"},
       }) {
    const ReplayResult result = holes({"yards", hole("LEN.1", "b 0 0\n" + pin + "\n")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, said) << pin;
  }
  const ReplayResult bad = holes({"yards", hole("BAD.1", "b 0 0\n")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("no valid h line (pin)"), std::string::npos) << bad.out;
  EXPECT_EQ(holes({"yards"}).status, 2);
}

TEST_F(Check, NamesTheShapeDroppedAtALimit) {
  std::string text = "b 0 0\nh 100 0\np 0 0 1 1 1\n";
  for (int i = 2; i < 192; ++i)
    text += "p " + std::to_string(i) + " " + std::to_string(i * i) + "\n";
  text += "p 500 500\ne 600 0\n";
  const std::string file = hole("LIMIT.1", text);
  const ReplayResult result = holes({"check", file});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, file + ": warning: line 194: shape dropped: more than 192 corners\n" +
                            file + ": line 195: an e line with no shape open\n");
}

// The course sources in the tree scramble and load cleanly, and the build
// has put each one where the game looks for it.
TEST(Courses, EverySourceHoleChecksCleanAndIsBuilt) {
  const fs::path built = fs::path(DIVOTCRAFT_HOLES).parent_path() / "courses";
  std::set<std::string> courses;
  int found = 0;
  for (const auto& course : fs::directory_iterator(fs::path(DIVOTCRAFT_SOURCE_DIR) / "courses")) {
    if (!course.is_directory()) continue;
    std::string word = course.path().filename().string();
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    courses.insert(word);
    for (int n = 1; n <= 18; ++n) {
      const fs::path source = course.path() / ("hole" + std::to_string(n) + ".txt");
      // A missing source is passed over here and shows up in the total count at the end.
      if (!fs::exists(source)) continue;
      ++found;
      const fs::path target = built / word / (word + "." + std::to_string(n));
      const ReplayResult check = holes({"check", target.string()});
      EXPECT_EQ(check.status, 0) << check.out;
      EXPECT_EQ(check.out.find("warning"), std::string::npos) << check.out;
      const ReplayResult scrambled = holes({"scramble", source.string()});
      std::ifstream in(target, std::ios::binary);
      const std::string on_disk((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
      // The built file must equal a fresh scramble of its source, so a stale build fails even if
      // the old file still checks well.
      EXPECT_EQ(on_disk, scrambled.out) << target;
    }
  }
  // A new course folder must be added to this set and to the count below, which expects 18 holes
  // for each course.
  EXPECT_EQ(courses, (std::set<std::string>{"MALIBU", "MAUI", "POMPANO"}));
  EXPECT_EQ(found, 3 * 18);
}

// The small course the format is explained with, a test fixture now, still
// loads cleanly.
TEST(Courses, PracticeFixtureChecksClean) {
  ScratchDir dir;
  const fs::path fixture = fs::path(DIVOTCRAFT_SOURCE_DIR) / "tests" / "fixtures" / "practice";
  for (int n = 1; n <= 3; ++n) {
    // The fixture lies outside the courses folder, so the test scrambles its three holes itself
    // before checking them.
    const std::string hole = (dir / ("PRACTICE." + std::to_string(n))).string();
    ASSERT_EQ(
        holes({"scramble", (fixture / ("hole" + std::to_string(n) + ".txt")).string(), "-o", hole})
            .status,
        0);
    const ReplayResult check = holes({"check", hole});
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(check.out.find("warning"), std::string::npos) << check.out;
  }
}

}  // namespace
