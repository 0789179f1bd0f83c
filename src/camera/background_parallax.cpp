#include "camera/background_parallax.h"

namespace skarnwell {

void BackgroundParallax::Start() {}

void BackgroundParallax::Update() {}

void BackgroundParallax::StartParallax() {}

}  // namespace skarnwell
