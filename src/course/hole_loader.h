// Finding, unscrambling and parsing hole files; their names are hole_name's.
#pragma once

#include <cstdint>
#include <string_view>

#include "course/hole_data.h"

// A shape has a header and at least three corners.
inline constexpr int kMaxShapes = kShapeEntries / 4;
inline constexpr int kMaxOpenCorners = 192;
inline constexpr int kMaxLoadNotes = 16;

// Shows the notice, finds the file (in the course directory first) and loads
// it; false when it cannot be opened or is damaged (last_hole_load says why).
bool load_hole(const char* name);
void extend_bounds(int16_t x, int16_t y);

// Loads a hole from a file's bytes already in memory, exactly as load_hole
// does after opening the file (no notice, no search).
bool load_hole_text(std::string_view bytes);

// What the last load found, for the course tool: the first fault, the line
// each stored shape was opened on and whether it was stored last corner
// first, the lines of the tee and the pin that count, and notes on what the
// loader dropped or read differently from how it was written.
struct HoleLoadNote {
  int line;
  const char* text;
};

struct HoleLoadReport {
  int fault_line;     // 0 when the fault is not on one line
  const char* fault;  // null when the file loaded
  int shape_line[kMaxShapes];
  bool shape_reversed[kMaxShapes];
  int tee_line, pin_line;  // 0 when there is none
  int note_count;          // notes beyond the table are counted, not kept
  HoleLoadNote notes[kMaxLoadNotes];
};

const HoleLoadReport& last_hole_load();

// Told of each hole file load_hole could not load (the game plays on without
// it); null tells nobody.
using HoleFailureObserver = void (*)(std::string_view file, const HoleLoadReport& report);
void set_hole_failure_observer(HoleFailureObserver observer);
