// A game controller gives the game only keys it knows, and every button
// answers a "press any key" screen.
#include "platform/sdl/controller_map.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/pc_keyboard.h"

namespace {

// The table pairs each button with its key. Buttons without a job in the game give kKeyNoCode,
// which still counts as a key press where any key will do.
TEST(ControllerMap, TheButtonsPlayTheGameAndEveryOtherAnswersAnyKey) {
  const struct {
    SDL_GameControllerButton button;
    uint8_t code;
    // Directions and the plus and minus keys repeat while held. Space, Enter, Esc and the letter
    // keys fire once for each press.
    bool repeats;
  } kCases[] = {
      {SDL_CONTROLLER_BUTTON_A, kKeySpace, false},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft, true},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight, true},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp, true},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown, true},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, '-', true},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, '+', true},
      {SDL_CONTROLLER_BUTTON_X, 'o', false},
      {SDL_CONTROLLER_BUTTON_Y, '?', false},
      {SDL_CONTROLLER_BUTTON_START, kKeyEnter, false},
      {SDL_CONTROLLER_BUTTON_BACK, kKeyEsc, false},
      {SDL_CONTROLLER_BUTTON_B, kKeyNoCode, false},
      {SDL_CONTROLLER_BUTTON_GUIDE, kKeyNoCode, false},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, kKeyNoCode, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(controller_key(c.button), c.code) << c.button;
    EXPECT_EQ(controller_key_repeats(c.button), c.repeats) << c.button;
  }
  // The sweep covers all of SDL's button values, also those the table leaves out, such as the
  // right stick, and none of them may give 0xFF.
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
    EXPECT_NE(controller_key(static_cast<SDL_GameControllerButton>(button)), 0xFF) << button;
  }
}

}  // namespace
