/*
 * Looks a controller button up in one table that holds both its key code and whether it repeats.
 * Both public functions go through find, so a button left out of the table gives kKeyNoCode and
 * does not repeat.
 */
#include "platform/sdl/controller_map.h"

#include "platform/machine.h"
#include "platform/pc_keyboard.h"

namespace {

struct ButtonKey {
  SDL_GameControllerButton button;
  uint8_t code;
  // Set for the aim, club and flight-time buttons; controller_key_repeats reports it.
  bool repeats;
};

constexpr ButtonKey kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kKeySpace, false},          // south: swing
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft, true},    // aim
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight, true},  //
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp, true},        // next club
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown, true},    // previous club
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, '-', true},      // shorter flight time
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, '+', true},     // longer flight time
    {SDL_CONTROLLER_BUTTON_X, 'o', false},                // west: overhead map
    {SDL_CONTROLLER_BUTTON_Y, '?', false},                // north: help
    {SDL_CONTROLLER_BUTTON_START, kKeyEnter, false},
    {SDL_CONTROLLER_BUTTON_BACK, kKeyEsc, false},
};

// Searches in table order, so the first of two rows for one button would win. The pointer leads
// into the constant table and stays valid.
const ButtonKey* find(SDL_GameControllerButton button) {
  for (const ButtonKey& entry : kButtons) {
    if (entry.button == button) return &entry;
  }
  return nullptr;
}

}  // namespace

uint8_t controller_key(SDL_GameControllerButton button) {
  const ButtonKey* entry = find(button);
  return entry ? entry->code : kKeyNoCode;
}

bool controller_key_repeats(SDL_GameControllerButton button) {
  const ButtonKey* entry = find(button);
  return entry && entry->repeats;
}
