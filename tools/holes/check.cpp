// check: loads each file with the game's own loader and reports what it found;
// yards: the length and par of one hole.
#include <iostream>
#include <string>

#include "commands.h"
#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "game/round.h"
#include "hole_checks/findings.h"
#include "hole_checks/hole_length.h"
#include "tool_files.h"

namespace {

// Call it straight after the load, because hole_findings reads the loader's latest report.
void print_findings(const std::string& file, bool loaded) {
  for (const HoleFinding& finding : hole_findings(loaded)) {
    std::cout << file << ": warning: ";
    if (finding.line > 0) std::cout << "line " << finding.line << ": ";
    std::cout << finding.text << '\n';
  }
}

// Loads the file as the game does and reports a fault; returns whether it loaded.
bool load_file(const std::string& file, bool with_warnings) {
  const auto bytes = read_tool_file(file);
  if (!bytes) {
    std::cout << file << ": cannot be read\n";
    return false;
  }
  // Each file starts from a fresh state, so nothing set by the one before carries over.
  reset_all_state();
  const bool loaded = load_hole_text(*bytes);
  // Printed for a failed load too, ahead of its fault; the list then holds only the loader's
  // notes.
  if (with_warnings) print_findings(file, loaded);
  if (!loaded) {
    const HoleLoadReport& report = last_hole_load();
    std::cout << file << ": ";
    if (report.fault_line > 0) std::cout << "line " << report.fault_line << ": ";
    // The fault text may be null even though the load failed, so a plain word stands in for it.
    std::cout << (report.fault ? report.fault : "bad") << '\n';
  }
  return loaded;
}

// Warnings do not count against a file: only one that cannot be read or loaded returns false.
bool check_file(const std::string& file) {
  if (!load_file(file, true)) return false;
  // shape_entries includes one header for each shape, taken off to leave the corners: shapes of 4
  // and 5 corners fill 11 entries, and 11 - 2 = 9.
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
  // check_file stands left of && so that later files are still checked after one has failed.
  for (int i = 0; i < argc; ++i) all_good = check_file(argv[i]) && all_good;
  return all_good ? 0 : 1;
}

int run_yards(int argc, char** argv) {
  if (argc != 1) {
    std::cerr << "usage: divotcraft-holes yards FILE\n";
    return 2;
  }
  // Without warnings, the output is either the length line or the fault.
  if (!load_file(argv[0], false)) return 1;
  const HoleLength length = hole_length();
  std::cout << length.yards << " yards, par " << length.par << '\n';
  return 0;
}
