/*
 * Drives the replay program from outside with short scripts, passed whole or fed step by step
 * through a pipe, and checks its exit status, messages, state lines and the files it writes. A
 * script that runs to its end gives 0, a script error 2, and passing the frame limit 3. Screens
 * are checked by decoding the PNG and comparing it with a raw dump of the same frame or with fixed
 * colours. KeyTokens alone starts no program and calls parse_key directly.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <png.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "replay/replay.h"
#include "support/replay_run.h"

namespace {

// The order matters: the first test walks this list in step with the printed line, so a field
// added, dropped or moved in the output needs the same change here.
const char* const kStateFields[] = {
    "frame",
    "mode",
    "palette",
    "random_state",
    "quit",
    "current_hole",
    "current_hole_file",
    "player_count",
    "current_player",
    "ball_x",
    "ball_y",
    "aim_x",
    "aim_y",
    "club",
    "flight_time",
    "aim_fine",
    "aim_turns",
    "holed",
    "penalty",
    "strokes",
    "total",
    "level",
    "name",
    "SoundOptions",
    "TreeStyle",
    "wind_x",
    "wind_y",
    "wind_strength",
    "wind_mph",
    "slope_x",
    "slope_y",
    "slope_strength",
    "lie_code",
    "lie_factor",
    "in_sand",
    "on_green",
    "power_factor",
    "meter_pos",
    "shot_power",
    "shot_accuracy",
    "shot_end_x",
    "shot_end_y",
};

TEST(Replay, StateLineHasEveryFieldInOrder) {
  ScratchDir dir;
  const ReplayResult result = run_replay_script(dir, "state\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 1u);
  // The line is split at white space, so a value with a space inside would be taken for a further
  // field.
  std::istringstream words(lines[0]);
  std::string word;
  words >> word;
  EXPECT_EQ(word, "state");
  for (const char* field : kStateFields) {
    ASSERT_TRUE(words >> word) << "missing " << field;
    // Compares just the part before '=': "frame=0" gives "frame".
    EXPECT_EQ(word.substr(0, word.find('=')), field);
  }
  // The list is used up, so another successful read means the line has a field this list doesn't
  // know.
  EXPECT_FALSE(words >> word) << "extra field " << word;
  EXPECT_EQ(state_field(lines[0], "frame"), "0");
  EXPECT_EQ(state_field(lines[0], "random_state"), "858");
  EXPECT_EQ(state_field(lines[0], "flight_time"), "16");
  EXPECT_EQ(state_field(lines[0], "name"), "-");
  EXPECT_EQ(state_field(lines[0], "strokes"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(Replay, EmptyScriptEndsTheGameAtOnceThroughTheConsoleExit) {
  ScratchDir dir;
  const ReplayResult result = run_replay_script(dir, "");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "\n\n\n\n\n Use the file ORDER.FRM to place your order\n\n\n\n");
  EXPECT_EQ(result.err, "replay: script ended at frame 0\n");
}

TEST(Replay, WaitCountsRetraces) {
  ScratchDir dir;
  const ReplayResult result =
      run_replay_script(dir, "# comment\n\nwait 0\nwait 5\nstate\nwait 7\nstate\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.state_lines();
  ASSERT_EQ(lines.size(), 2u);
  // Comments, blank lines and "wait 0" add no frames. The waits add up: 5, then 5 + 7 = 12.
  EXPECT_EQ(state_field(lines[0], "frame"), "5");
  EXPECT_EQ(state_field(lines[1], "frame"), "12");
  EXPECT_EQ(result.err, "replay: script ended at frame 12\n");
}

TEST(Replay, ScriptErrorsNameTheLine) {
  ScratchDir dir;
  for (const auto& [script, line] : {std::pair{"state\nfrobnicate\n", "line 2"},
                                     {"key nosuchkey\n", "line 1"},
                                     {"wait\n", "line 1"},
                                     {"\n\nkey 256\n", "line 3"},
                                     {"dump\n", "line 1"},
                                     {"wait 5x\n", "line 1"},
                                     {"state\nwait 1e3\n", "line 2"},
                                     {"wait 0x10\n", "line 1"}}) {
    const ReplayResult result = run_replay_script(dir, script);
    EXPECT_EQ(result.status, 2) << script;
    EXPECT_NE(result.err.find(line), std::string::npos) << result.err;
  }
  const ReplayResult missing = run_command({DIVOTCRAFT_REPLAY, (dir / "none.txt").string()});
  EXPECT_EQ(missing.status, 2);
  const ReplayResult unreadable = run_command({DIVOTCRAFT_REPLAY, dir.path().string()});
  EXPECT_EQ(unreadable.status, 2) << "a directory is no script";
  EXPECT_NE(unreadable.err.find("line 1"), std::string::npos) << unreadable.err;
}

TEST(Replay, PassingTheFrameLimitExitsThree) {
  ScratchDir dir;
  const ReplayResult result = run_replay_script(dir, "wait 100\n", {"--max-frames", "10"});
  EXPECT_EQ(result.status, 3);
}

// The machine's "no key" byte cannot be typed: a game handed it would wait
// for a key forever. Run under a time limit: before, this never ended.
TEST(Replay, TypingTheNoKeyByteIsAScriptError) {
  ScratchDir dir;
  // If timeout has to stop the program it exits with 124, so a hang shows up as a wrong status.
  // The script goes in through standard input, named by "-". Its text is split after \xff because
  // a hex escape swallows every hex digit that follows, and c is one.
  const ReplayResult result =
      run_command({"timeout", "60", DIVOTCRAFT_REPLAY, "--dir", dir.path().string(), "-"},
                  "idle\nstate\ntype ab\xff"
                  "c\n");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find("replay: line 3: type: the byte 0xff is no key"), std::string::npos)
      << result.err;
}

// Messages quote script text and file names with control bytes escaped, so a
// script cannot drive the terminal.
TEST(Replay, MessagesEscapeControlBytes) {
  ScratchDir dir;
  // A backslash in the script is escaped too, as \x5c, so an escape in a message can't be confused
  // with the same characters typed out in the script.
  for (const auto& [script, shown] :
       {std::pair{std::string("key \x1b[2Jboom\n"), std::string("bad key '\\x1b[2Jboom'")},
        {"\x1b]0;title\x07\n", "unknown command '\\x1b]0;title\\x07'"},
        {"dump no/such/dir\\\x9b"
         "x\n",
         "cannot write no/such/dir\\x5c\\x9bx"}}) {
    const ReplayResult result = run_replay_script(dir, script);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(shown), std::string::npos) << result.err;
    // Works whether char is signed or not: a byte from 0x80 up is either negative and fails the
    // first bound, or too large and fails the second.
    for (char c : result.err) EXPECT_TRUE(c == '\n' || (c >= ' ' && c < 0x7F)) << int(c);
  }
  const ReplayResult missing = run_command({DIVOTCRAFT_REPLAY, "no\x1b[31mscript"});
  EXPECT_EQ(missing.err, "replay: cannot read script no\\x1b[31mscript\n");
}

TEST(Replay, DumpAndShotWriteTheScreen) {
  ScratchDir dir;
  const ReplayResult result = run_replay_script(dir, "dump d.bin\nshot s.png\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(read_dump(dir / "d.bin").size(), 16192u);
  const std::string png = dir.read("s.png");
  // The height read below ends at byte 23, so the file must reach past it before any byte is
  // taken.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // PNG stores numbers with the high byte first. The casts matter where char is signed: a byte
  // such as 0xC8, the low byte of 200, would otherwise turn negative and fill the higher bits with
  // ones.
  auto be32 = [&](size_t at) {
    return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
           (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
  };
  // The 8 byte signature and the 8 bytes of length and type that open the first chunk put the
  // width at 16 and the height at 20.
  EXPECT_EQ(be32(16), 320);
  EXPECT_EQ(be32(20), 200);
}

// A single digit is the character, so "1" is 49, while a longer number is the code itself: "201"
// is 201 and "007" is 7. Codes stop at 254, in decimal and hex alike, because 255 is the "no key"
// byte. Signs are refused, even after "0x".
TEST(Replay, KeyTokens) {
  struct Case {
    const char* token;
    int code;  // -1: rejected
  } cases[] = {
      {"a", 'a'},     {"+", '+'},       {"1", '1'},     {"space", 0x20}, {"enter", 0x0D},
      {"esc", 0x1B},  {"backspace", 8}, {"tab", 9},     {"up", 0xC8},    {"down", 0xD0},
      {"left", 0xCB}, {"right", 0xCD},  {"home", 0xC7}, {"end", 0xCF},   {"pgup", 0xC9},
      {"pgdn", 0xD1}, {"201", 201},     {"0xC9", 0xC9}, {"0", '0'},      {"256", -1},
      {"254", 254},   {"255", -1},      {"0xFF", -1},   {"0x", -1},      {"foo", -1},
      {"12a", -1},    {"+5", -1},       {"-0", -1},     {"0x+A", -1},    {"0x-1", -1},
      {"0x1f", 0x1F}, {"007", 7},
  };
  for (const Case& c : cases) {
    const auto code = parse_key(c.token);
    if (c.code < 0) {
      EXPECT_FALSE(code.has_value()) << c.token;
    } else {
      // Stops the test here, since reading an empty optional below would be undefined.
      ASSERT_TRUE(code.has_value()) << c.token;
      EXPECT_EQ(*code, c.code) << c.token;
    }
  }
}

}  // namespace

namespace {

// A driver on the other end of two pipes: it writes a few commands, reads the
// state line they produce, and only then decides what to write next.
class PipedReplay {
 public:
  // Starts the program with the two pipes as its standard input and output. Until that has worked
  // the members hold -1, which the destructor takes as nothing to close or wait for.
  explicit PipedReplay(const ScratchDir& dir) {
    int to_game[2], from_game[2];
    if (::pipe(to_game) != 0 || ::pipe(from_game) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_game[0], 0);
      ::dup2(from_game[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      // The duplicates on 0 and 1 stay open. Closing to_game[1] is essential: while the child held
      // a write end of its own input, it would never see the end of the script.
      for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1], null}) ::close(fd);
      ::execl(DIVOTCRAFT_REPLAY, DIVOTCRAFT_REPLAY, "--dir", dir.path().c_str(), "-", nullptr);
      ::_exit(127);
    }
    ::close(to_game[0]);
    ::close(from_game[1]);
    // The parent has given up its copy of from_game[1], so read() reports end of file once the
    // child is gone.
    in_ = to_game[1];
    out_ = from_game[0];
  }
  // Also runs when a failed ASSERT leaves the test early. The input is closed before the wait,
  // because a child still waiting for commands wouldn't exit and waitpid would block.
  ~PipedReplay() {
    close_input();
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  void write(const std::string& commands) const {
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
    ASSERT_EQ(::write(in_, commands.data(), commands.size()),
              static_cast<ssize_t>(commands.size()));
  }
  // One line of output; "" if none comes (the game would be reading ahead).
  std::string read_line() {
    // Text after the newline stays in pending_ for the next call, so two lines arriving in one
    // read are both kept, and a line arriving in pieces is put together.
    for (;;) {
      const size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      pollfd ready{out_, POLLIN, 0};
      constexpr int kPatienceMs = 30000;  // only guards against a hang
      // Zero means the time ran out and a negative result an error. The limit starts anew with
      // each chunk, not once for the whole line.
      if (::poll(&ready, 1, kPatienceMs) <= 0) return "";
      char chunk[4096];
      const ssize_t got = ::read(out_, chunk, sizeof chunk);
      if (got <= 0) return "";
      pending_.append(chunk, static_cast<size_t>(got));
    }
  }
  void close_input() {
    if (in_ >= 0) ::close(in_);
    // Lets the destructor call this again after finish() without closing a descriptor number that
    // may by then be in use elsewhere.
    in_ = -1;
  }
  // Closing the pipe is what ends the script, so it must come before the wait. Gives the exit
  // status, or -1 if a signal ended the program.
  int finish() {
    close_input();
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    // The child has been waited for; the destructor must not wait on this number again.
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;
};

TEST(Replay, ADriverInterleavesCommandsAndStateLinesThroughAPipe) {
  ScratchDir dir;
  PipedReplay game(dir);
  std::vector<std::string> lines;
  game.write("idle\nstate\n");
  lines.push_back(game.read_line());
  ASSERT_EQ(state_field(lines.back(), "palette"), "game") << lines.back();
  // The opening scene waits for a key; the driver answers only after it has seen that.
  game.write("key space\nidle\nstate\n");
  lines.push_back(game.read_line());
  EXPECT_EQ(state_field(lines.back(), "palette"), "menu") << lines.back();
  game.write("wait 3\nstate\n");
  lines.push_back(game.read_line());
  EXPECT_EQ(game.finish(), 0);

  // The piped run has exited by now, so the two runs use dir one after the other.
  const ReplayResult whole =
      run_replay_script(dir, "idle\nstate\nkey space\nidle\nstate\nwait 3\nstate\n");
  EXPECT_EQ(lines, whole.state_lines()) << "the pipe changes nothing of the run";
}

}  // namespace

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB
};

// If either libpng step fails, the result is an empty picture of size 0x0, which the callers' size
// checks catch.
Picture read_png(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
  // Asks libpng to convert to three bytes a pixel, whatever the file holds. It must be set before
  // PNG_IMAGE_SIZE, which works from the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  // Packs three bytes into one number: AA, 55, 00 become 0xAA5500.
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    picture.rgb.push_back((uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) |
                          bytes[i + 2]);
  }
  return picture;
}

// The first pixel whose colour is not the palette colour of the dump's pixel, or "".
std::string shot_mismatch(const Picture& shot, const std::vector<uint8_t>& dump,
                          const uint32_t (&palette)[4]) {
  // Comes first because the loop's indexing relies on exactly 320 x 200 pixels.
  if (shot.width != 320 || shot.height != 200)
    return "size " + std::to_string(shot.width) + "x" + std::to_string(shot.height);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Rows lie one after another, so pixel 5,2 is at 2 * 320 + 5 = 645. The dump gives a colour
      // index, which the palette turns into the colour expected.
      if (shot.rgb[static_cast<size_t>(y * 320 + x)] != palette[dump_pixel(dump, x, y)]) {
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

TEST(Replay, ShotShowsTheScreenThroughTheCurrentPalette) {
  // Index 1 is 0x00AAAA here but 0x00AA00 in kMenu, so a shot drawn through the wrong palette
  // fails at such a pixel. In the script no wait stands between a shot and its dump, so both catch
  // the same frame.
  constexpr uint32_t kGame[4] = {0x00AA00, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
  constexpr uint32_t kMenu[4] = {0x000000, 0x00AA00, 0xAA0000, 0xAA5500};
  constexpr uint32_t kEga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                 0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  ScratchDir dir;
  // The title picture in the game palette, the first notice in the menu
  // palette, then the display test's bars.
  const ReplayResult result = run_replay_script(
      dir,
      "idle\nshot title.png\ndump title.bin\nkey space\nwait 2\nshot notice.png\ndump notice.bin\n"
      "idle\nkey space\nidle\nkey space\nidle\nkey 1\nidle\nkey space\nidle\nkey space\nidle\n"
      "key t\nwait 60\nshot bars.png\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(shot_mismatch(read_png(dir / "title.png"), read_dump(dir / "title.bin"), kGame), "");
  EXPECT_EQ(shot_mismatch(read_png(dir / "notice.png"), read_dump(dir / "notice.bin"), kMenu), "");
  const Picture bars = read_png(dir / "bars.png");
  ASSERT_EQ(bars.width, 640);
  ASSERT_EQ(bars.height, 350);
  // Bars are 22 rows high: rows 0 to 21 give index 0, and 330 to 349 give 15, the last bar being
  // two rows short. Three columns stand for the whole row.
  for (int y = 0; y < 350; ++y) {
    for (int x : {0, 321, 639})
      ASSERT_EQ(bars.rgb[static_cast<size_t>(y * 640 + x)], kEga[y / 22]) << x << "," << y;
  }
}

}  // namespace
