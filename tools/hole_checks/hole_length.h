// A hole's length as the tee view shows it, and the par that suggests.
#pragma once

struct HoleLength {
  int yards;
  int par;
};

// Of the hole loaded: the straight distance from the tee to the pin in the
// game's yards. Leaves the ball on the tee aiming at the pin.
HoleLength hole_length();
