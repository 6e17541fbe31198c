// The game's command line: good arguments fill the options, bad ones give one
// line saying what is wrong.
#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(CommandLine, NoArgumentsPlayWithTheDefaults) {
  const ParsedCommandLine parsed = parse_command_line({});
  // An empty error is the sign of success, so each test of good arguments asserts it before
  // looking at the options.
  ASSERT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.line.backend.fullscreen);
  EXPECT_EQ(parsed.line.backend.width, 960);
  EXPECT_EQ(parsed.line.backend.height, 720);
  EXPECT_EQ(parsed.line.backend.scale, ScaleMode::Smooth);
  EXPECT_EQ(parsed.line.backend.volume, 100);
  EXPECT_FALSE(parsed.line.backend.mute);
  EXPECT_EQ(parsed.line.dir, "");
}

TEST(CommandLine, OptionsTakeTheirValuesSeparateOrAfterAnEqualsSign) {
  // The values differ from the defaults, so an option that was parsed but not stored would show.
  // Volume 0 must count as a given value and not as a missing one, and the space in the --dir
  // value stays because each list element is one whole argument.
  const ParsedCommandLine parsed =
      parse_command_line({"--fullscreen", "--window", "1280x1024", "--scale=sharp", "--mute",
                          "--volume", "0", "--dir=/tmp/golf club", "--pacing-log", "pace.txt"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.line.backend.fullscreen);
  EXPECT_EQ(parsed.line.backend.width, 1280);
  EXPECT_EQ(parsed.line.backend.height, 1024);
  EXPECT_EQ(parsed.line.backend.scale, ScaleMode::Sharp);
  EXPECT_TRUE(parsed.line.backend.mute);
  EXPECT_EQ(parsed.line.backend.volume, 0);
  EXPECT_EQ(parsed.line.dir, "/tmp/golf club");
  EXPECT_EQ(parsed.line.backend.pacing_log, "pace.txt");
}

TEST(CommandLine, RecordingAndWatchingTakeTheirScripts) {
  const ParsedCommandLine recorded = parse_command_line({"--record", "round.txt"});
  ASSERT_EQ(recorded.error, "");
  EXPECT_EQ(recorded.line.record, "round.txt");
  // 16 is the highest speed accepted. A speed is valid only beside --replay or --demo, which is
  // why both are tried with one here and the bad cases below include a speed on its own.
  const ParsedCommandLine watched = parse_command_line({"--replay=round.txt", "--replay-speed=16"});
  ASSERT_EQ(watched.error, "");
  EXPECT_EQ(watched.line.replay, "round.txt");
  EXPECT_EQ(watched.line.backend.speed, 16);
  const ParsedCommandLine demo = parse_command_line({"--demo", "--replay-speed", "1"});
  ASSERT_EQ(demo.error, "");
  EXPECT_TRUE(demo.line.demo);
}

TEST(CommandLine, TheSmallestWindowAndTheLoudestVolumeAreAccepted) {
  // Both window limits and the upper volume limit belong to their ranges; 319, 239 and 101 are
  // refused in the bad cases below.
  const ParsedCommandLine parsed = parse_command_line({"--window=320x240", "--volume=100"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.backend.width, 320);
  EXPECT_EQ(parsed.line.backend.height, 240);
  EXPECT_EQ(parsed.line.backend.volume, 100);
}

TEST(CommandLine, TheEditionIsLimitedUnlessFullIsAsked) {
  EXPECT_EQ(parse_command_line({}).line.edition, Edition::Limited);
  EXPECT_EQ(parse_command_line({"--edition", "full"}).line.edition, Edition::Full);
  EXPECT_EQ(parse_command_line({"--edition=limited"}).line.edition, Edition::Limited);
  // The word demo is an option of its own but not an edition, so it gets the edition's error.
  EXPECT_EQ(parse_command_line({"--edition", "demo"}).error, "--edition is limited or full");
}

TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
  // A --window with no value at all gets a shorter message without the range. This longer one
  // covers a value that is present but malformed, too small or too large, such as 319x240, one
  // below the minimum width, or 99999999999x480, whose width does not fit 32 bits and must not
  // wrap into range.
  const std::string kWindowError = "--window needs WIDTHxHEIGHT, from 320x240 to 16384x16384";
  const struct {
    std::vector<std::string> args;
    std::string error;
  } kCases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"game.txt"}, "unexpected argument 'game.txt'"},
      {{"--window"}, "--window needs WIDTHxHEIGHT"},
      {{"--dir="}, "--dir needs DIR"},
      {{"--demo=yes"}, "--demo takes no value"},
      {{"--mute=loud"}, "--mute takes yes or no"},
      {{"--window", "319x240"}, kWindowError},
      {{"--window", "640x239"}, kWindowError},
      {{"--window", "640"}, kWindowError},
      {{"--window", "640x480x2"}, kWindowError},
      {{"--window", "+640x480"}, kWindowError},
      {{"--window", "99999999999x480"}, kWindowError},
      {{"--scale", "blurry"}, "--scale is smooth or sharp"},
      {{"--volume", "101"}, "--volume is a number from 0 to 100"},
      {{"--volume", "-1"}, "--volume is a number from 0 to 100"},
      {{"--volume", "5%"}, "--volume is a number from 0 to 100"},
      {{"--replay", "a.txt", "--replay-speed", "17"}, "--replay-speed is a number from 1 to 16"},
      {{"--replay", "a.txt", "--replay-speed", "0"}, "--replay-speed is a number from 1 to 16"},
      {{"--replay-speed", "4"}, "--replay-speed needs --replay or --demo"},
      {{"--replay", "a.txt", "--demo"}, "--replay and --demo cannot be combined"},
      {{"--demo", "--record", "b.txt"}, "--record cannot be combined with watching"},
  };
  for (const auto& c : kCases) {
    // The whole message is compared, so a change of wording in the parser needs the same change
    // here. The label on a failure is only the first argument, which the window cases share;
    // front() needs every case to have at least one argument.
    EXPECT_EQ(parse_command_line(c.args).error, c.error) << c.args.front();
  }
}

TEST(CommandLine, UsageListsEveryOptionOnALineOfItsOwn) {
  const std::string usage = help_text(game_manual());
  // rfind with position 0 can match only at the very start, so this checks how the text begins.
  EXPECT_EQ(usage.rfind("usage: divotcraft [OPTION]...\n", 0), 0u);
  // The newline and two spaces in front tie each option to the start of its own line, and the
  // space after it makes sure the spelling ends there, so a longer option or another value form
  // does not match.
  for (const char* option :
       {"\n  -h, --help ", "\n  -V, --version ", "\n  --fullscreen[=yes|no] ",
        "\n  --window WIDTHxHEIGHT ", "\n  --scale smooth|sharp ", "\n  --mute[=yes|no] ",
        "\n  --volume 0-100 ", "\n  --dir DIR ", "\n  --pacing-log FILE "}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  size_t start = 0;
  // Each pass measures one line: end is the position of its newline, so end - start is the width
  // without it, and the next line starts one past it. Text after the last newline would not be
  // measured. The limit of 79 keeps a line within an 80-column terminal.
  for (size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  }
}

// The playing guide's table of options is the one --help prints.
TEST(CommandLine, ThePlayingGuidesOptionTableIsTheProgramsOwn) {
  // The source directory is a string macro joined to the path at compile time, so the test reads
  // the guide in the source tree. If the guide cannot be opened the text stays empty and the
  // search below fails.
  std::ifstream guide(DIVOTCRAFT_SOURCE_DIR "/docs/playing.md");
  std::ostringstream text;
  text << guide.rdbuf();
  // The table must stand in the guide character for character, after a blank line. Changing an
  // option's help therefore means pasting the new table into the guide, and the failure message
  // prints it ready for that.
  EXPECT_NE(text.str().find("\n\n" + markdown_options(game_manual()) + "\n"), std::string::npos)
      << markdown_options(game_manual());
}

}  // namespace
