// The course architect's WebAssembly module: the page hands it a hole's plain
// text and gets back what the game's loader, the course tool's checks and the
// game's renderer make of it. Plain C entry points, exported by the link; the
// results stay in this module's buffers until the next call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "course/hole_data.h"
#include "course/hole_loader.h"
#include "course/scrambler.h"
#include "hole_checks/findings.h"
#include "hole_checks/hole_length.h"
#include "hole_checks/previews.h"
#include "platform/screen_image.h"
#include "state/game_state.h"

namespace {

enum View : int { kOverhead = 0, kPalmView = 1, kPineView = 2 };

struct Module {
  std::string stored;  // the hole as the game reads it
  bool loaded = false;
  std::string report;
  std::string output;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kMaxImagePixels);
  std::vector<uint8_t> rgba = std::vector<uint8_t>(kMaxImagePixels * 4);
};
Module module;

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= ' ') out += c;
  }
  return out + '"';
}

const char* subject_word(FindingSubject subject) {
  switch (subject) {
    case FindingSubject::Shape: return "shape";
    case FindingSubject::Corner: return "corner";
    case FindingSubject::Tee: return "tee";
    case FindingSubject::Pin: return "pin";
    case FindingSubject::Line: break;
  }
  return "line";
}

std::string fault_json(int line, std::string_view text) {
  return "{\"line\":" + std::to_string(line) + ",\"text\":" + quoted(text) + "}";
}

// The report of a hole the loader read: its fault or counts and length, and
// every finding.
std::string load_report() {
  const HoleLoadReport& load = last_hole_load();
  std::string json = "{\"loaded\":" + std::string(module.loaded ? "true" : "false");
  json += ",\"fault\":" + (load.fault ? fault_json(load.fault_line, load.fault) : "null");
  json += ",\"findings\":[";
  bool first = true;
  for (const HoleFinding& finding : hole_findings(module.loaded)) {
    json += first ? "" : ",";
    json += "{\"line\":" + std::to_string(finding.line) + ",\"subject\":\"" +
            subject_word(finding.subject) + "\",\"corner\":" + std::to_string(finding.corner) +
            ",\"text\":" + quoted(finding.text) + "}";
    first = false;
  }
  json += "]";
  if (module.loaded) {
    json += ",\"shapes\":" + std::to_string(hole.shape_count) +
            ",\"trees\":" + std::to_string(hole.tree_count) +
            ",\"corners\":" + std::to_string(hole.shape_entries - hole.shape_count);
    const HoleLength length = hole_length();
    json += ",\"yards\":" + std::to_string(length.yards) + ",\"par\":" + std::to_string(length.par);
  }
  return json + "}";
}

}  // namespace

extern "C" {

// Scrambles and loads a hole's plain text; returns whether the game loads it.
// architect_report then describes it.
int architect_load(const char* plain, int length) {
  const ScrambledText stored = scramble_text(std::string_view(plain, length));
  if (!stored.error.empty()) {
    module.stored.clear();
    module.loaded = false;
    module.report = "{\"loaded\":false,\"fault\":" + fault_json(stored.error_line, stored.error) +
                    ",\"findings\":[]}";
    return 0;
  }
  module.stored = stored.text;
  module.loaded = load_preview_hole(module.stored);
  module.report = load_report();
  return module.loaded;
}

const char* architect_report() { return module.report.c_str(); }

// Draws the hole last loaded: the overhead map, or the view towards the pin
// in palm or pine trees from (x, y). Returns 320 x 200 RGBA pixels, or null
// when the hole does not load.
const uint8_t* architect_draw(int view, int x, int y) {
  if (!module.loaded || !load_preview_hole(module.stored)) return nullptr;
  if (view == kOverhead) {
    draw_overhead_preview();
  } else {
    draw_view_preview(static_cast<int16_t>(x), static_cast<int16_t>(y),
                      view == kPineView ? kTreePine : kTreePalm);
  }
  const ImageSize size = render_screen(module.pixels.data());
  for (int i = 0; i < size.width * size.height; ++i) {
    const uint32_t rgb = module.pixels[i];
    module.rgba[4 * i] = static_cast<uint8_t>(rgb >> 16);
    module.rgba[4 * i + 1] = static_cast<uint8_t>(rgb >> 8);
    module.rgba[4 * i + 2] = static_cast<uint8_t>(rgb);
    module.rgba[4 * i + 3] = 0xFF;
  }
  return module.rgba.data();
}

// Hole files to and from plain text, as divotcraft-holes converts them.
// Returns the length of the result, or -1 with the reason as the result.
int architect_convert(int scramble, const char* bytes, int length) {
  const std::string_view in(bytes, length);
  const ScrambledText result = scramble ? scramble_text(in) : unscramble_text(in);
  if (!result.error.empty()) {
    module.output = "line " + std::to_string(result.error_line) + ": " + result.error;
    return -1;
  }
  module.output = result.text;
  return static_cast<int>(module.output.size());
}

const char* architect_output() { return module.output.data(); }
int architect_output_length() { return static_cast<int>(module.output.size()); }

}  // extern "C"
