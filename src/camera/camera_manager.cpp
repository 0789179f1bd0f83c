#include "camera/camera_manager.h"

namespace skarnwell {

void CameraManager::Start() {}

void CameraManager::CameraInitialPosition() {}

void CameraManager::LevelRowsVerifier() {}

void CameraManager::UpdateBackgroundAndForegroundPosition() {}

platform::Sequence CameraManager::CameraMovement(float /*xPosition*/, float /*yPosition*/) {
  co_return;
}

platform::Sequence CameraManager::CameraReset(float /*xPosition*/, float /*yPosition*/) {
  co_return;
}

platform::Sequence CameraManager::CameraShake(float /*ShakeDelay*/, bool /*xAxisVerifier*/) {
  co_return;
}

}  // namespace skarnwell
