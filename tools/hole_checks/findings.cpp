/*
 * Turns the result of the latest hole load into a list of warnings. The loader's notes come first;
 * only a hole that loaded goes on to the checks of its shapes and of its tee and pin. The global
 * shape table is one flat array in which a header entry, with the corner count in a, stands before
 * each shape's corners, so both walks here step by 1 + corners. The report and the hole are shared
 * state, so hole_findings has to run before another load replaces them.
 */
#include "findings.h"

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "physics/water.h"
#include "render/overhead.h"
#include "render/overhead_map.h"
#include "shape_checks.h"

namespace {

// The file line a stored corner was written on: the first two come with the
// shape's opening line, every later one on a line of its own.
int corner_line(int opening_line, int file_corner) {
  return file_corner < 2 ? opening_line : opening_line + file_corner - 1;
}

void add_shape_findings(const HoleLoadReport& report, std::vector<HoleFinding>& out) {
  int entry = 0;
  for (int shape = 0; shape < hole.shape_count; ++shape) {
    const int corners = hole.shape_table[entry].a;
    const ShapeFindings found = examine_shape(&hole.shape_table[entry + 1], corners);
    const int line = report.shape_line[shape];
    if (!found.convex) {
      // A shape can fail without a bent corner: a five-pointed star drawn in one stroke turns the
      // same way throughout but goes round twice. The warning then points at the whole shape.
      if (found.bent_corner >= 0) {
        // A reversed shape is stored back to front, so the index is mirrored to file order: of 5
        // corners, stored corner 1 is file corner 3.
        const int file_corner =
            report.shape_reversed[shape] ? corners - 1 - found.bent_corner : found.bent_corner;
        out.push_back({corner_line(line, file_corner), FindingSubject::Corner,
                       "shape is not convex", file_corner});
      } else {
        out.push_back({line, FindingSubject::Shape, "shape is not convex"});
      }
    }
    if (found.wound_wrong_way) {
      out.push_back({line, FindingSubject::Shape, "shape is wound the wrong way after storing"});
    }
    entry += 1 + corners;
  }
}

bool covered_by_a_shape(int x, int y) {
  int entry = 0;
  for (int shape = 0; shape < hole.shape_count; ++shape) {
    const int corners = hole.shape_table[entry].a;
    if (shape_covers(&hole.shape_table[entry + 1], corners, x, y)) return true;
    entry += 1 + corners;
  }
  return false;
}

// Water as the ball meets it: the mask plane of the hole's overhead map.
void add_ground_finding(int line, FindingSubject subject, const char* name, int16_t x, int16_t y,
                        std::vector<HoleFinding>& out) {
  // Water is asked first, so a point in water gets that one warning even if it also lies outside
  // the shapes.
  if (mask_at(x, y)) {
    out.push_back({line, subject, std::string(name) + " is in water"});
  } else if (!covered_by_a_shape(x, y)) {
    out.push_back({line, subject, std::string(name) + " lies outside every shape"});
  }
}

}  // namespace

std::vector<HoleFinding> hole_findings(bool loaded) {
  const HoleLoadReport& report = last_hole_load();
  std::vector<HoleFinding> out;
  for (int i = 0; i < report.note_count && i < kMaxLoadNotes; ++i) {
    out.push_back({report.notes[i].line, FindingSubject::Line, report.notes[i].text});
  }
  // note_count goes on counting past the notes kept; a count three above the limit adds "3 more".
  if (report.note_count > kMaxLoadNotes) {
    out.push_back(
        {0, FindingSubject::Line, std::to_string(report.note_count - kMaxLoadNotes) + " more"});
  }
  if (!loaded) return out;
  add_shape_findings(report, out);
  fit_overhead();
  // mask_at reads this plane, so it is rebuilt for this hole before the tee and pin are looked up.
  rebuild_mask();
  add_ground_finding(report.tee_line, FindingSubject::Tee, "the tee", hole.tee_x, hole.tee_y, out);
  add_ground_finding(report.pin_line, FindingSubject::Pin, "the pin", hole.pin_x, hole.pin_y, out);
  return out;
}
