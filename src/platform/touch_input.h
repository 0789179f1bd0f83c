#pragma once

namespace platform {
// Placeholder: the input model is being written.
class TouchInput {};
}  // namespace platform
