#include "audio/synth/loop_seam.h"

#include <algorithm>
#include <cmath>

namespace skarnwell {

namespace {

std::vector<float> Crossfade(const std::vector<float>& rendered, std::size_t frames) {
  std::vector<float> loop(rendered.begin(), rendered.begin() + static_cast<long>(frames));
  const std::size_t overlap = std::min(frames, rendered.size() - frames);
  for (std::size_t i = 0; i < overlap; ++i) {
    // Linear weights sum to one, so the seam can never get louder than the voice's volume.
    const float in = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
    loop[i] = loop[i] * in + rendered[frames + i] * (1 - in);
  }
  return loop;
}

// The index after the quietest sign change, wrapping around.
std::size_t QuietestCrossing(const std::vector<float>& loop) {
  std::size_t best = 0;
  float bestLevel = 2;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const float before = loop[(i + loop.size() - 1) % loop.size()];
    const float level = std::fabs(before) + std::fabs(loop[i]);
    if ((before <= 0) != (loop[i] <= 0) && level < bestLevel) {
      best = i;
      bestLevel = level;
    }
  }
  return best;
}

}  // namespace

std::vector<float> CloseLoop(const std::vector<float>& rendered, std::size_t frames) {
  if (frames == 0 || rendered.size() < frames) return rendered;
  std::vector<float> loop = Crossfade(rendered, frames);
  std::rotate(loop.begin(), loop.begin() + static_cast<long>(QuietestCrossing(loop)), loop.end());
  return loop;
}

}  // namespace skarnwell
