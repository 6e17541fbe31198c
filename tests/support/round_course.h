// The test course of the recorded round in round/: short holes, ponds, two
// long holes and an island pin, and the script that plays it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"

inline const std::string kRoundDir = std::string(DIVOTCRAFT_SOURCE_DIR) + "/tests/physics/round/";

// The plain hole text of each hole number.
inline const char* const kRoundLayout[18] = {"short", "pond",  "short",  "short", "long",  "short",
                                             "short", "short", "island", "short", "pond",  "short",
                                             "short", "long",  "short",  "short", "short", "short"};

// Scrambles the course into dir as POMPANO.1 .. POMPANO.18.
inline void stage_round_course(const ScratchDir& dir) {
  for (int n = 1; n <= 18; ++n) {
    const ReplayResult scrambled =
        run_command({DIVOTCRAFT_HOLES, "scramble", kRoundDir + kRoundLayout[n - 1] + ".txt", "-o",
                     (dir / ("POMPANO." + std::to_string(n))).string()});
    ASSERT_EQ(scrambled.status, 0) << scrambled.err;
  }
}
