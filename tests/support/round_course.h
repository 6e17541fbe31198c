// The test course of the recorded round in round/: short holes, ponds, two
// long holes and an island pin, and the script that plays it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/replay_run.h"

inline const std::string kRoundDir = std::string(DIVOTCRAFT_SOURCE_DIR) + "/tests/physics/round/";

// The plain hole file of each hole, from round/layout.txt (also read by
// scripts/reliability.sh).
inline std::vector<std::string> round_layout() {
  std::ifstream in(kRoundDir + "layout.txt");
  std::vector<std::string> holes;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') holes.push_back(line);
  }
  return holes;
}

// Scrambles the course into dir as POMPANO.1 .. POMPANO.18.
inline void stage_round_course(const ScratchDir& dir) {
  const std::vector<std::string> layout = round_layout();
  ASSERT_EQ(layout.size(), 18u);
  for (int n = 1; n <= 18; ++n) {
    const ReplayResult scrambled =
        run_command({DIVOTCRAFT_HOLES, "scramble", kRoundDir + layout[n - 1] + ".txt", "-o",
                     (dir / ("POMPANO." + std::to_string(n))).string()});
    ASSERT_EQ(scrambled.status, 0) << scrambled.err;
  }
}
