/*
 * Reads a hole file into the shared hole state: each line is unscrambled in place, dispatched on
 * its first letter and stored as tee, pin, tree or part of a shape. A shape's corners gather in
 * the file-wide load record while their table entries are only reserved; its e line settles their
 * order and writes them. Both load functions must reset that record and the hole before read_hole
 * runs. The first fault stops the reading and fails the load, while notes record what was dropped
 * or read differently. The next load overwrites the report.
 */
#include "course/hole_loader.h"

#include <cmath>
#include <string>

#include "course/hole_lines.h"
#include "course/hole_name.h"
#include "course/scrambler.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/point.h"

namespace {

HoleFailureObserver failure_observer = nullptr;

// The notice shown while a hole file is looked for.
constexpr int16_t kBandFirstRow = 36, kBandLastRow = 57;
constexpr int16_t kPanelFirstRow = 40, kPanelLastRow = 53;
// Four pixels share a byte, so the panel starts at byte 16, is 48 bytes wide and covers x 64 to
// 255.
constexpr uint16_t kPanelFirstByte = 64 / 4, kPanelBytes = (256 - 64) / 4;
constexpr uint8_t kBandFill = 0x55, kPanelFill = 0xAA, kNoticeInk = 0xFF;
constexpr int kLabelX = 72, kNameX = 176, kNoticeY = 42;

constexpr int kShapeHeaderEntries = 1;
// What a byte the unscrambler cannot map reads as, for the rest of its line.
constexpr char kUnmapped = '?';

// The report keeps these texts as bare pointers, so they have to outlive the load, as string
// literals do.
constexpr const char* kTooManyCorners = "shape dropped: more than 192 corners";
constexpr const char* kTableFull = "shape dropped: the shape table is full";
constexpr const char* kSplitLine =
    "longer than 79 characters: the game reads the rest as a line of its own";

// The state of one load: the open shape's corners wait here until its e line.
struct OpenShape {
  // While this is false the other fields are stale; add_corner and drop_open_shape rely on it
  // being true.
  bool open;
  int16_t header;  // index of its header entry in shape_table
  uint8_t fill;
  int line;
  int16_t corners;
  Point16 corner[kMaxOpenCorners];
};

struct Load {
  OpenShape shape;
  bool tee_seen, pin_seen;
  // Set by the first ignored tree, so that one note stands for however many follow.
  bool trees_full;
  HoleLoadReport report;
};

Load load;

bool failed() { return load.report.fault != nullptr; }

// Keeps the first fault, so that later ones following from it cannot hide the cause. It only
// records: the caller must return by itself, and read_hole stops before the next line.
void fail(int line, const char* reason) {
  if (!failed()) {
    load.report.fault = reason;
    load.report.fault_line = line;
  }
}

// The count goes on past the table's 16 slots, so a reader of the notes must stop at the smaller
// of note_count and kMaxLoadNotes.
void note(int line, const char* text) {
  if (load.report.note_count < kMaxLoadNotes)
    load.report.notes[load.report.note_count] = {line, text};
  ++load.report.note_count;
}

// Kinds 0 to 10 index the table (2 gives 0xCC); a negative or larger kind gets 0xFF. Using sizeof
// as the entry count works because each entry is one byte.
uint8_t fill_for_kind(int16_t kind) {
  static constexpr uint8_t kFill[] = {0xAA, 0x55, 0xCC, 0x77, 0xFF, 0xFF,
                                      0x22, 0xFF, 0xFF, 0xFF, 0x00};
  constexpr uint8_t kOtherKinds = 0xFF;
  return kind >= 0 && kind < static_cast<int16_t>(sizeof kFill) ? kFill[kind] : kOtherKinds;
}

// Resetting the counts and flags is enough to hide old array contents. The tee and pin coordinates
// keep their previous values, so only tee_seen and pin_seen tell whether this file set them.
void begin_load() {
  hole.bounds_empty = 1;
  hole.tree_count = 0;
  hole.shape_entries = 0;
  hole.shape_count = 0;
  load.shape.open = false;
  load.tee_seen = load.pin_seen = false;
  load.trees_full = false;
  load.report.fault = nullptr;
  load.report.fault_line = 0;
  load.report.note_count = 0;
  load.report.tee_line = load.report.pin_line = 0;
}

// Both row limits are inclusive. Each row gets its own start from pixel_offset because
// neighbouring rows are not adjacent in CGA memory.
void fill_scanlines(int16_t first, int16_t last, uint16_t first_byte, uint16_t bytes,
                    uint8_t fill) {
  for (int16_t row = first; row <= last; ++row) {
    fill_rows(static_cast<uint16_t>(pixel_offset(0, row) + first_byte), bytes, 0, 1, fill);
  }
}

// The band goes first, since the panel lies within its rows and would be painted over. The name is
// copied to a string because a view need not end in a NUL.
void show_notice(std::string_view name) {
  fill_scanlines(kBandFirstRow, kBandLastRow, 0, kBytesPerLine, kBandFill);
  fill_scanlines(kPanelFirstRow, kPanelLastRow, kPanelFirstByte, kPanelBytes, kPanelFill);
  print_text(text_position(kLabelX, kNoticeY), "looking for:", kPanelFill, kNoticeInk);
  print_text(text_position(kNameX, kNoticeY), std::string(name).c_str(), kPanelFill, kNoticeInk);
}

// Gives the open shape's reserved entries back, so the table holds only
// closed shapes whatever the file does next. A null note drops it silently.
void drop_open_shape(int line, const char* why) {
  // The header's index is the entry count from before the shape opened, so this releases header
  // and corners together.
  hole.shape_entries = load.shape.header;
  load.shape.open = false;
  if (why) note(line, why);
}

// A malformed record is passed over without a fault, and a later valid one replaces an earlier
// one, though both have widened the bounds. If none was valid, read_hole reports it at the end.
void read_point_record(const HoleLine& line, int16_t& x, int16_t& y, bool& seen, int& seen_on) {
  int16_t n[2];
  if (parse_record(line, n, 2) != 2) return;
  x = n[0];
  y = n[1];
  extend_bounds(x, y);
  seen = true;
  seen_on = line.line_number;
}

void read_tree(const HoleLine& line) {
  // Once the table is full, further trees are neither parsed nor allowed to widen the bounds.
  if (hole.tree_count >= kMaxTrees) {
    if (!load.trees_full) note(line.line_number, "trees beyond 1200 are ignored");
    load.trees_full = true;
    return;
  }
  int16_t n[2];
  if (parse_record(line, n, 2) != 2) {
    fail(line.line_number, "a tree needs x and y");
    return;
  }
  hole.trees[hole.tree_count++] = {n[0], n[1]};
  extend_bounds(n[0], n[1]);
}

// Reserves the header and two corners. With an empty table, a four-cornered shape takes the count
// to 3 here, to 4 on its next corner line and to 5 on its e line; the header is then entry 0 and
// the corners entries 1 to 4.
void open_shape(const HoleLine& line) {
  int16_t n[5];
  if (parse_record(line, n, 5) != 5) {
    fail(line.line_number, "a shape opens with x0 y0 x1 y1 kind");
    return;
  }
  extend_bounds(n[0], n[1]);
  extend_bounds(n[2], n[3]);
  load.shape = {true, hole.shape_entries, fill_for_kind(n[4]), line.line_number, 2, {}};
  load.shape.corner[0] = {n[0], n[1]};
  load.shape.corner[1] = {n[2], n[3]};
  // The reservation can pass the table's end by up to two entries. Nothing is written there,
  // because the next shape or e line finds the table full and drops the shape.
  hole.shape_entries = static_cast<int16_t>(hole.shape_entries + kShapeHeaderEntries + 2);
}

// Needs an open shape with fewer than kMaxOpenCorners corners; both callers check this first. The
// corner count and the reserved entries must grow together, or the closed shape would not fill its
// reservation.
bool add_corner(const HoleLine& line) {
  int16_t n[2];
  if (parse_record(line, n, 2) != 2) {
    fail(line.line_number, "a corner needs x and y");
    return false;
  }
  extend_bounds(n[0], n[1]);
  load.shape.corner[load.shape.corners++] = {n[0], n[1]};
  ++hole.shape_entries;
  return true;
}

// Whether a shape is stored last corner first, judged from its first three
// corners so that a convex shape always turns the positive way. Sets bad when
// the corners cannot tell.
bool stored_reversed(Point16 p0, Point16 p1, Point16 p2, const char*& bad) {
  const int dx = p0.x - p1.x, dy = p0.y - p1.y;
  if (dx == 0 && dy == 0) {
    bad = "the first two corners of a shape coincide";
    return false;
  }
  // The line through the first two corners is followed along its longer axis, which keeps the
  // slope within -1 to 1 and the divisor nonzero. For (0,0), (10,0), (10,10) the line gives yl =
  // 0, less than 10, and p0.x > p1.x is false, so the order stays; with (10,-10) as third corner
  // it is reversed.
  if (std::abs(dx) > std::abs(dy)) {
    const float s = static_cast<float>(static_cast<double>(dy) / dx);
    // The cast drops the fraction, so a corner less than a pixel off can count as on the line:
    // (0,0), (10,1), (5,0) gives 0.5, cut to 0, which equals p2.y.
    const int yl = p0.y + static_cast<int>(static_cast<double>(p2.x - p0.x) * s);
    if (yl < p2.y) return p0.x > p1.x;
    if (yl == p2.y) bad = "the first three corners of a shape lie on one line";
    return p0.x <= p1.x;
  }
  const float s = static_cast<float>(static_cast<double>(dx) / dy);
  const int xl = p0.x + static_cast<int>(static_cast<double>(p2.y - p0.y) * s);
  if (xl < p2.x) return p0.y <= p1.y;
  if (xl == p2.x) bad = "the first three corners of a shape lie on one line";
  return p0.y > p1.y;
}

// The e line carries the last corner itself, so a closed shape has at least three, as
// stored_reversed needs. A shape judged bad is still stored, but the recorded fault fails the
// load.
void close_shape(const HoleLine& line) {
  if (!add_corner(line)) return;
  const OpenShape& shape = load.shape;
  const int16_t n = shape.corners;
  const char* bad = nullptr;
  const bool reverse = stored_reversed(shape.corner[0], shape.corner[1], shape.corner[2], bad);
  if (bad) fail(line.line_number, bad);
  hole.shape_table[shape.header] = {n, shape.fill};
  for (int16_t i = 0; i < n; ++i) {
    const Point16 corner = shape.corner[reverse ? n - 1 - i : i];
    hole.shape_table[shape.header + 1 + i] = {corner.x, corner.y};
  }
  // A closed shape uses at least four entries, so shape_count stays below kMaxShapes here.
  load.report.shape_line[hole.shape_count] = shape.line;
  load.report.shape_reversed[hole.shape_count] = reverse;
  ++hole.shape_count;
  load.shape.open = false;
}

bool shape_table_full() { return hole.shape_entries >= kShapeEntries; }

// With the table full and no shape open, further shape lines are skipped silently. After a drop
// the entries are free again, so the next p or u line is read as an opening one.
void read_shape_line(const HoleLine& line) {
  const bool corners_full = load.shape.open && load.shape.corners >= kMaxOpenCorners;
  if (shape_table_full() || corners_full) {
    if (load.shape.open) {
      drop_open_shape(line.line_number, corners_full ? kTooManyCorners : kTableFull);
    }
    return;
  }
  if (load.shape.open) {
    add_corner(line);
  } else {
    open_shape(line);
  }
}

// An e line has no drop rule of its own: a shape it cannot close makes the
// file bad, after its entries are given back.
void read_closing_line(const HoleLine& line) {
  if (!load.shape.open) {
    fail(line.line_number, "an e line with no shape open");
  } else if (load.shape.corners >= kMaxOpenCorners) {
    // The corner on the e line counts towards the 192, so a shape already holding that many cannot
    // take it.
    drop_open_shape(line.line_number, kTooManyCorners);
    fail(line.line_number, kTooManyCorners);
  } else if (shape_table_full()) {
    drop_open_shape(line.line_number, kTableFull);
    fail(line.line_number, kTableFull);
  } else {
    close_shape(line);
  }
}

bool is_shape_record(char record) { return record == 'p' || record == 'u' || record == 'e'; }

void read_record(const HoleLine& line) {
  // An empty line has no first character; the line feed stands in for it and selects the
  // blank-line fault below.
  const char record = line.length > 0 ? line.text[0] : '\n';
  // Even a ; line is a fault between a shape's opening and its e line.
  if (load.shape.open && !is_shape_record(record)) {
    fail(line.line_number, "only p, u and e lines may come while a shape is open");
    return;
  }
  switch (record) {
    case ';': break;
    case 'b':
      read_point_record(line, hole.tee_x, hole.tee_y, load.tee_seen, load.report.tee_line);
      break;
    case 'h':
      read_point_record(line, hole.pin_x, hole.pin_y, load.pin_seen, load.report.pin_line);
      break;
    case 't': read_tree(line); break;
    case 'p':
    case 'u': read_shape_line(line); break;
    case 'e': read_closing_line(line); break;
    case '\n': fail(line.line_number, "a blank line"); break;
    case ' ': fail(line.line_number, "a line that starts with a blank"); break;
    default: fail(line.line_number, "an unknown record letter"); break;
  }
}

// Runs after a failed read too. The strokes are cleared only when current_hole is a valid index
// into them.
void place_ball_on_tee() {
  game.ball_x = hole.tee_x;
  game.ball_y = hole.tee_y;
  game.aim_x = hole.pin_x;
  game.aim_y = hole.pin_y;
  if (game.current_hole >= 0 && game.current_hole < kHoles) {
    for (int16_t i = 0; i < game.player_count && i < kMaxPlayers; ++i)
      players[i].strokes[game.current_hole] = 0;
  }
  game.on_green = 0;
}

bool read_hole(std::string_view bytes) {
  // The offset runs on across lines, so it is reset once per file, and every character must pass
  // through unscramble_char in order, even on lines that are then ignored.
  hole.unscramble_offset = 0;
  HoleLineReader reader{bytes};
  HoleLine line;
  int split_line = 0, noted_split = 0;
  while (!failed() && next_hole_line(reader, line)) {
    // The rest of a long line comes as a read of the same line number.
    if (line.line_number == split_line && noted_split != split_line) {
      note(line.line_number, kSplitLine);
      // Remembering the noted line gives one note even when a line is read in three or more
      // pieces.
      noted_split = split_line;
    }
    split_line = line.ended_by_feed ? 0 : line.line_number;
    bool unmapped = false;
    for (int i = 0; i < line.length; ++i) {
      const auto plain = unscramble_char(line.text[i]);
      unmapped |= !plain;
      line.text[i] = plain.value_or(kUnmapped);
    }
    // The line still goes to read_record, but a fault found there cannot replace this one.
    if (unmapped) fail(line.line_number, "a character that cannot be unscrambled");
    read_record(line);
  }
  // After a fault the open shape is part of it and needs no note of its own.
  if (load.shape.open)
    drop_open_shape(load.shape.line, failed() ? nullptr : "shape dropped: not closed by an e line");
  if (!load.tee_seen) fail(0, "no valid b line (tee)");
  if (!load.pin_seen) fail(0, "no valid h line (pin)");
  place_ball_on_tee();
  return !failed();
}

}  // namespace

// The first point after a reset sets all four limits. From then on the minimum never exceeds the
// maximum, so one point can move only one of the two on each axis.
void extend_bounds(int16_t x, int16_t y) {
  if (hole.bounds_empty) {
    hole.min_x = hole.max_x = x;
    hole.min_y = hole.max_y = y;
    hole.bounds_empty = 0;
    return;
  }
  if (x < hole.min_x) {
    hole.min_x = x;
  } else if (x > hole.max_x) {
    hole.max_x = x;
  }
  if (y < hole.min_y) {
    hole.min_y = y;
  } else if (y > hole.max_y) {
    hole.max_y = y;
  }
}

// The hole is emptied before the search, so a file that cannot be opened leaves it without trees
// or shapes. The observer's file view points into the caller's name buffer.
bool load_hole(const char* name) {
  const std::string_view file = bounded_hole_name(name);
  begin_load();
  show_notice(file);
  auto bytes = read_text_file(course_directory_name(file));
  if (!bytes) bytes = read_text_file(file);
  if (!bytes) fail(0, "the file cannot be opened");
  const bool loaded = bytes && read_hole(*bytes);
  if (!loaded && failure_observer) failure_observer(file, load.report);
  return loaded;
}

void set_hole_failure_observer(HoleFailureObserver observer) { failure_observer = observer; }

bool load_hole_text(std::string_view bytes) {
  begin_load();
  return read_hole(bytes);
}

const HoleLoadReport& last_hole_load() { return load.report; }
