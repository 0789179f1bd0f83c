#pragma once

namespace platform {

// Seconds since this process was started by the system, for start-up timing. Read from the
// kernel's record where there is one (Linux, 10 ms steps), so library loading counts too;
// elsewhere from the first call into the program's static set-up.
double SecondsSinceProcessStart();

}  // namespace platform
