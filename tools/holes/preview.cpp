#include <iostream>

#include "commands.h"

int run_preview(int, char**) {
  std::cerr << "preview: not available yet\n";
  return 2;
}
