// The leader board screen as the tests expect it, drawn from its texts and
// columns with the game's own text calls.
#pragma once

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/text.h"
#include "title/maker.h"

struct Row {
  const char* name;
  const char* course;  // as shown
  int difficulty;
  int total;
  int handicap;
};

// A blank cell draws as background, so numbers are right-aligned texts.
// video_memory is left as it was.
inline std::vector<uint8_t> expected_board(const std::vector<Row>& rows) {
  std::vector<uint8_t> saved(video_memory, video_memory + kScreenBytes);
  std::memset(video_memory, 0, kScreenBytes);
  print_at(80, 20, kLeaderBoardTitle, 3, 0);
  print_at(4, 40, "rank name    course  level score hcap", 1, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = 60 + 12 * static_cast<int>(i);
    char text[32];
    std::snprintf(text, sizeof text, "%zu", i + 1);
    print_at(16, y, text, 3, 0);
    print_at(44, y, rows[i].name, 3, 0);
    print_at(108, y, rows[i].course, 3, 0);
    std::snprintf(text, sizeof text, "%d", rows[i].difficulty);
    print_at(188, y, text, 3, 0);
    std::snprintf(text, sizeof text, "%3d", rows[i].total);
    print_at(228, y, text, 3, 0);
    std::snprintf(text, sizeof text, "%4d", rows[i].handicap);
    print_at(260, y, text, 3, 0);
  }
  print_at(40, 180, "press any key to clear terminal", 2, 0);
  std::vector<uint8_t> board(video_memory, video_memory + kScreenBytes);
  std::memcpy(video_memory, saved.data(), kScreenBytes);
  return board;
}
