// A hole file's bytes as the game loads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "course/hole_loader.h"
#include "game/round.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reset_all_state();
  load_hole_text(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
