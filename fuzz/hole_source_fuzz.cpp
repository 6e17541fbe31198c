// A plain hole source through the course tool's scrambler and back, and the
// scrambled file through the loader: lines the loader takes apart field by field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "course/hole_loader.h"
#include "course/scrambler.h"
#include "game/round.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view plain(reinterpret_cast<const char*>(data), size);
  const ScrambledText stored = scramble_text(plain);
  if (!stored.error.empty()) return 0;
  // What the tool writes it reads back, carriage returns dropped.
  const ScrambledText back = unscramble_text(stored.text);
  std::string expected;
  for (char c : plain) {
    if (c != '\r') expected += c;
  }
  if (!back.error.empty() || back.text != expected) std::abort();
  reset_all_state();
  load_hole_text(stored.text);
  return 0;
}
