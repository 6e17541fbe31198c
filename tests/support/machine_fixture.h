// In-process tests of the game's modules start from a fresh program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/round.h"
#include "platform/platform.h"
#include "platform/text.h"

class FreshMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all_state();
    build_font();
    init_game_video();
  }
  void TearDown() override { reset_all_state(); }
};

// The 2-bit colour of pixel (x, y) of a buffer in the CGA layout.
inline int pixel(const uint8_t* buffer, int x, int y) {
  return (buffer[pixel_offset(x, y)] >> (6 - 2 * (x % 4))) & 3;
}
