// check: loads each file with the game's own loader and reports what it found.
#include <cstdint>
#include <iostream>
#include <string>

#include "commands.h"
#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "game/round.h"
#include "shape_checks.h"
#include "state/game_state.h"
#include "tool_files.h"

namespace {

void print_notes(const std::string& file, const HoleLoadReport& report) {
  for (int i = 0; i < report.note_count && i < kMaxLoadNotes; ++i) {
    std::cout << file << ": warning: line " << report.notes[i].line << ": " << report.notes[i].text
              << '\n';
  }
  if (report.note_count > kMaxLoadNotes) {
    std::cout << file << ": warning: " << report.note_count - kMaxLoadNotes << " more warnings\n";
  }
}

void print_shape_warnings(const std::string& file, const HoleLoadReport& report) {
  int entry = 0;
  for (int shape = 0; shape < hole.shape_count; ++shape) {
    const int corners = hole.shape_table[entry].a;
    const ShapeFindings found = examine_shape(&hole.shape_table[entry + 1], corners);
    const std::string where =
        file + ": warning: line " + std::to_string(report.shape_line[shape]) + ": ";
    if (!found.convex) std::cout << where << "shape is not convex\n";
    if (found.wound_wrong_way) std::cout << where << "shape is wound the wrong way after storing\n";
    entry += 1 + corners;
  }
}

// Returns whether the file is good.
bool check_file(const std::string& file) {
  const auto bytes = read_tool_file(file);
  if (!bytes) {
    std::cout << file << ": cannot be read\n";
    return false;
  }
  reset_all_state();
  const bool loaded = load_hole_text(*bytes);
  const HoleLoadReport& report = last_hole_load();
  print_notes(file, report);
  if (!loaded) {
    std::cout << file << ": ";
    if (report.fault_line > 0) std::cout << "line " << report.fault_line << ": ";
    std::cout << (report.fault ? report.fault : "bad") << '\n';
    return false;
  }
  print_shape_warnings(file, report);
  std::cout << file << ": ok (" << hole.shape_count << " shapes, " << hole.tree_count << " trees, "
            << hole.shape_entries - hole.shape_count << " corners)\n";
  return true;
}

}  // namespace

int run_check(int argc, char** argv) {
  if (argc < 1) {
    std::cerr << "usage: divotcraft-holes check FILE...\n";
    return 2;
  }
  bool all_good = true;
  for (int i = 0; i < argc; ++i) all_good = check_file(argv[i]) && all_good;
  return all_good ? 0 : 1;
}
