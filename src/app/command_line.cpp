#include "app/command_line.h"

#include <iostream>

namespace skarnwell {
int RunCommandLine(int, char**) {
  std::cout << "skarnwell\n";
  return 0;
}
}  // namespace skarnwell
