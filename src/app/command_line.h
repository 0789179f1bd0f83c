#pragma once

namespace skarnwell {
// Dispatches the skarnwell program's commands; returns the process exit code.
int RunCommandLine(int argc, char** argv);
}  // namespace skarnwell
