#include "platform/process_age.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/data_files.h"

namespace platform {

namespace {

const auto kStaticStart = std::chrono::steady_clock::now();

#ifdef CLOCK_BOOTTIME
// Field 22 of /proc/self/stat: the start time in clock ticks after boot. The command name
// (field 2) may hold spaces, so counting starts after its closing parenthesis.
std::optional<double> KernelStartSeconds() {
  std::string stat;
  if (!ReadWholeFile("/proc/self/stat", stat)) return std::nullopt;
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number <= 22 && fields >> field; ++number) {
    if (number < 22) continue;
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return std::nullopt;
    return std::strtod(field.c_str(), nullptr) / static_cast<double>(ticks);
  }
  return std::nullopt;
}
#endif

}  // namespace

double SecondsSinceProcessStart() {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  if (const auto start = KernelStartSeconds(); start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - *start;
  }
#endif
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStaticStart).count();
}

}  // namespace platform
