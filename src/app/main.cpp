#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/command_line.h"

int main(int argc, char** argv) {
  // Nothing in the game throws on bad input; this only turns a fault of ours (or memory running
  // out) into a message and an exit code instead of an abort.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return skarnwell::RunCommandLine(args, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "skarnwell: out of memory\n";
  } catch (const std::exception& error) {
    std::cerr << "skarnwell: internal error: " << error.what() << "\n";
  }
  return skarnwell::kExitInternal;
}
