// What the game will do with a hole differently from how it was written, and
// what will draw or play badly: the course tool's warnings and the
// architect's checks, from the loader's own report.
#pragma once

#include <string>
#include <vector>

// What a finding points at; line is the file line of it (0 when none), and
// corner the corner of a shape in file order (-1 for none).
enum class FindingSubject { Line, Shape, Corner, Tee, Pin };

struct HoleFinding {
  int line;
  FindingSubject subject;
  std::string text;
  int corner = -1;
};

// The findings of the load just made: the loader's notes, and for a hole that
// loaded, shapes that will not draw as written and a tee or pin in water or
// outside every shape. Draws the mask plane of the loaded hole.
std::vector<HoleFinding> hole_findings(bool loaded);
