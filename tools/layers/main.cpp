// divotcraft-layers: checks that the includes of src/ keep to its layers.
#include <iostream>

#include "layers.h"

// Exits with 0 when the includes keep to the layers, 1 when faults were listed and 2 for wrong
// usage or a missing directory.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: divotcraft-layers SRC_DIR\n";
    return 2;
  }
  const std::filesystem::path src = argv[1];
  std::error_code error;
  // Passing error makes a failed lookup return false instead of throwing.
  if (!std::filesystem::is_directory(src, error)) {
    std::cerr << "divotcraft-layers: no directory " << src.string() << '\n';
    return 2;
  }
  const auto faults = layer_faults(source_includes(src));
  for (const std::string& fault : faults) std::cout << fault << '\n';
  if (!faults.empty()) return 1;
  std::cout << "ok\n";
  return 0;
}
