// divotcraft-holes: the course tool (commands come with the hole-file reader).
#include <iostream>

int main() {
  std::cerr << "usage: divotcraft-holes scramble|unscramble|check|preview ...\n";
  return 2;
}
