// In-process loads of hole files written into a scratch directory that is
// the current directory for the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "course/scrambler.h"
#include "state/game_state.h"
#include "support/replay_run.h"
#include "support/scratch_fixture.h"

// Scrambles any text, long lines included, as a file on disk would hold it.
inline std::string scrambled(const std::string& plain) {
  std::string out;
  int16_t offset = 0;
  for (char c : plain) {
    if (c == '\n') {
      out += c;
      continue;
    }
    offset = next_scramble_offset(offset);
    const auto stored = scramble_value(c, offset);
    EXPECT_TRUE(stored) << "cannot store '" << c << "'";
    out += stored.value_or('?');
  }
  return out;
}

class HoleFiles : public FreshMachineInScratchDir {
 protected:
  void write_hole(const std::string& name, const std::string& plain) const {
    dir_.write(name, scrambled(plain));
  }
  // Writes the hole as HOLE.1 and loads it; returns whether it loaded.
  bool load(const std::string& plain) {
    write_hole("HOLE.1", plain);
    return load_hole("HOLE.1");
  }
};

// Every header's count adds up to shape_entries over shape_count shapes.
inline bool shape_table_consistent() {
  int entry = 0;
  for (int s = 0; s < hole.shape_count; ++s) {
    const int n = hole.shape_table[entry].a;
    if (n < 3 || entry + 1 + n > kShapeEntries) return false;
    entry += 1 + n;
  }
  return entry == hole.shape_entries;
}
