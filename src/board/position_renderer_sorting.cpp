#include "board/position_renderer_sorting.h"

namespace skarnwell {

void PositionRendererSorting::Awake() {}

void PositionRendererSorting::LateUpdate() {}

float PositionRendererSorting::GameObjectSizeUpdate() {
  return 0;
}

float PositionRendererSorting::GameObjectCenterOffsetUpdate() {
  return 0;
}

}  // namespace skarnwell
