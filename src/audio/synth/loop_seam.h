#pragma once

#include <cstddef>
#include <vector>

namespace skarnwell {

// Turns `frames + overlap` rendered samples into a seamless loop of `frames` samples: the extra
// tail is crossfaded over the head, then the loop is turned to start at its quietest zero
// crossing so starting and stopping it never clicks.
std::vector<float> CloseLoop(const std::vector<float>& rendered, std::size_t frames);

}  // namespace skarnwell
