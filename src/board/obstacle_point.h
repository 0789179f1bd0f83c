#pragma once

#include "platform/component.h"

namespace skarnwell {

// Marks a cell or connection that jumping enemies cannot cross and projectiles cannot pass. Plain
// data: it has no steps, so it stays out of the frame loop.
class ObstaclePoint : public platform::Component {
 public:
  bool isPointObstacle = false;
};

}  // namespace skarnwell
