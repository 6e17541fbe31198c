// Which game key a game controller's button stands for. The controller only
// ever gives the game keys it already knows; a button with no job of its own
// gives the PC's "key without a code", which answers a "press any key" screen
// and does nothing else.
#pragma once

#include <SDL_gamecontroller.h>

#include <cstdint>

uint8_t controller_key(SDL_GameControllerButton button);
// Held, the aim and club buttons repeat as a held key does.
bool controller_key_repeats(SDL_GameControllerButton button);
