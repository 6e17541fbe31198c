// The window's keyboard with real key events: an X server (Xvfb in the test
// command) and xdotool, which types through the XTEST extension as a keyboard
// does. Built apart from the main suite, since it needs the X server.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "support/replay_run.h"
#include "window_support/window_program.h"

namespace fs = std::filesystem;

namespace {

// Frames a key may take from xdotool to the game.
constexpr uint64_t kPatienceFrames = 300;
constexpr uint8_t kMarker = 0x1B;  // Esc ends each case

// Runs an xdotool command line, which must succeed.
void xdotool_ok(const std::string& args) {
  ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
}

void focus_window() { xdotool_ok("search --sync --name '^divotcraft$' windowfocus --sync"); }

// Everything the game reads, the way it reads keys, until the marker.
std::string codes_until_marker() {
  std::string codes;
  const uint64_t deadline = frame_count() + kPatienceFrames;
  while (frame_count() < deadline) {
    if ((peek_key() & 0xFF) == 0xFF) continue;
    const uint8_t code = read_key();
    if (code == kMarker) return codes;
    codes += static_cast<char>(code);
  }
  ADD_FAILURE() << "the marker key never arrived";
  return codes;
}

class InScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    fs::current_path(dir_.path());
  }
  void TearDown() override { fs::current_path(home_); }
  ScratchDir dir_;
  fs::path home_;
};

using WindowUnderX = InScratchDir;

TEST_F(WindowUnderX, KeyEventsGiveThePcsCodesOnce) {
  SdlPlatform window(BackendOptions{});
  ASSERT_TRUE(window.ready());
  init_game_video();
  focus_window();
  const struct {
    const char* typed;  // xdotool commands
    std::string codes;
  } cases[] = {
      {"key F1 shift+F1 ctrl+F1 alt+F1 F10", "\xbb\xd4\xde\xe8\xc4"},
      {"key Insert Delete Home End Prior Next", "\xd2\xd3\xc7\xcf\xc9\xd1"},
      {"key ctrl+a ctrl+z ctrl+m", "\x01\x1a\r"},
      {"key ctrl+2", std::string(1, '\0')},
      {"key alt+a alt+1", "\x9e\xf8"},
      // No code on the PC, or none that fits a byte: 0xFE, and the character
      // the desktop types with it never follows.
      {"key ctrl+1 alt+8 alt+Escape", "\xfe\xfe\xfe"},
      {"key shift+Tab Tab BackSpace Return", "\x8f\t\b\r"},
      {"key a shift+a 1 plus question space", "aA1+? "},
      {"key KP_Home KP_Begin KP_Right", "\xc7\xfe\xcd"},
      {"keydown Alt_L key KP_Right key KP_Begin keyup Alt_L", "A"},
      // The window's own keys and the keys the PC did not have.
      {"key F12 Super_L", ""},
  };
  for (const auto& c : cases) {
    xdotool_ok(std::string(c.typed) + " key Escape");
    EXPECT_EQ(codes_until_marker(), c.codes) << c.typed;
  }
  EXPECT_TRUE(fs::exists("divotcraft-0001.png")) << "F12 saves the screen";
}

// A game controller plugged in while the window is open: a virtual one, whose
// buttons reach the window through SDL's own joystick and controller events.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button: the joystick's button i is then the controller's button i.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "virtual pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) stick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  bool ok() const { return stick_ != nullptr; }
  // Held for the frames given; the state is read as the window pumps events.
  void hold(SDL_GameControllerButton button, int16_t frames) {
    SDL_JoystickSetVirtualButton(stick_, button, SDL_PRESSED);
    wait_frames(frames);
    SDL_JoystickSetVirtualButton(stick_, button, SDL_RELEASED);
    wait_frames(2);
  }

 private:
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

// The keys waiting in the queue.
std::string queued_codes() {
  std::string codes;
  while ((peek_key() & 0xFF) != 0xFF) codes += static_cast<char>(read_key());
  return codes;
}

TEST_F(WindowUnderX, ControllerPluggedInWhilePlayingGivesTheGamesKeys) {
  SdlPlatform window(BackendOptions{});
  ASSERT_TRUE(window.ready());
  init_game_video();
  focus_window();
  wait_frames(2);
  VirtualPad pad;
  ASSERT_TRUE(pad.ok()) << SDL_GetError();
  wait_frames(2);  // the window opens it as a controller
  const struct {
    SDL_GameControllerButton button;
    int16_t frames;  // held for
    std::string codes;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 2, " "},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2, "\xcb"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2, "\xcd"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 2, "\xc8"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2, "\xd0"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 2, "-"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 2, "+"},
      {SDL_CONTROLLER_BUTTON_X, 2, "o"},
      {SDL_CONTROLLER_BUTTON_Y, 2, "?"},
      {SDL_CONTROLLER_BUTTON_START, 2, "\r"},
      {SDL_CONTROLLER_BUTTON_BACK, 2, "\x1b"},
      // No job of their own: the key without a code, for "press any key".
      {SDL_CONTROLLER_BUTTON_B, 2, "\xfe"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, 2, "\xfe"},
      // Held a second: aim and flight time repeat after half a second, ten
      // times a second; the swing does not.
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 60, std::string(6, '\xcb')},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 60, std::string(6, '+')},
      {SDL_CONTROLLER_BUTTON_A, 60, " "},
  };
  for (const auto& c : cases) {
    pad.hold(c.button, c.frames);
    EXPECT_EQ(queued_codes(), c.codes) << c.button << " held " << c.frames;
  }
}

// The whole program in the window, driven by keys the PC gives no ASCII code,
// compared screen by screen with what divotcraft-replay shows.
using ProgramUnderX = InScratchDir;

TEST_F(ProgramUnderX, FunctionKeysAndCtrlLettersAnswerPressAnyKey) {
  ScratchDir expected;
  const auto replay = run_replay_script(expected,
                                        "idle\nshot title.png\nkey space\n"
                                        "idle\nshot notice.png\nkey space\n"
                                        "idle\nshot limits.png\nkey space\n"
                                        "idle\nshot menu.png\n");
  ASSERT_EQ(replay.status, 0) << replay.err;

  WindowProgram game(dir_.path(), {"--dir", "."});
  focus_window();
  // The opening scene runs half a minute; F12 never reaches the game meanwhile.
  // Its picture then stands for 200 frames and flushes what was typed
  // meanwhile: a press the flush took is repeated (one the game took shows
  // the whole notice within 4 s).
  ASSERT_TRUE(game.shows(expected.read("title.png"), std::chrono::seconds(90)));
  std::this_thread::sleep_for(std::chrono::seconds(4));
  bool answered = false;
  for (int tries = 0; tries < 3 && !answered; ++tries) {
    xdotool_ok("key F1");
    answered = game.shows(expected.read("notice.png"), std::chrono::seconds(8));
  }
  ASSERT_TRUE(answered);
  xdotool_ok("key ctrl+a");
  ASSERT_TRUE(game.shows(expected.read("limits.png"), std::chrono::seconds(15)));
  xdotool_ok("key Delete");
  ASSERT_TRUE(game.shows(expected.read("menu.png"), std::chrono::seconds(10)));
  xdotool_ok("key 4");
  EXPECT_EQ(game.wait_exit(std::chrono::seconds(10)), 0);
  EXPECT_NE(game.out().find("Use the file ORDER.FRM"), std::string::npos);
}

}  // namespace
