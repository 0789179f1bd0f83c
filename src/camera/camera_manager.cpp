/*
 * Places and glides the camera rig over the board and shakes the camera inside it. Start position,
 * glides and screen changes all get their goal from GlideTarget, which adds the five-row offset
 * and, when boardExtent is set, keeps the board in the free area. A shake moves the camera child
 * in local space, so it can run during a glide without either overwriting the other.
 * CameraInitialPosition finds out whether the level has five rows, so it must run before the
 * background layers are placed if they are to be raised.
 */
#include "camera/camera_manager.h"

#include <algorithm>
#include <array>

#include "board/move_point.h"
#include "camera/background_parallax.h"
#include "hero/hero.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

constexpr float kRigZ = -10;
constexpr float kFiveRowsLayerRaise = 0.5f;
constexpr float kMovementSpeed = 1.5f;  // fixed steps x this = share of the glide per step
constexpr float kResetSpeed = 3;
constexpr float kShakeSpeed = 20;
// Push, pull back past the start, push, settle: signed amplitudes along the shake axis.
constexpr std::array<float, 4> kShakePhases{0.08f, -0.16f, 0.12f, -0.06f};

void StartLayerParallax(platform::SceneObject* layer) {
  if (layer == nullptr) return;
  if (auto* parallax = layer->GetComponent<BackgroundParallax>()) parallax->StartParallax();
}

void RaiseLayer(platform::SceneObject* layer, float z) {
  if (layer == nullptr) return;
  const platform::Vector3 at = layer->WorldPosition();
  layer->SetWorldPosition({at.x, at.y + kFiveRowsLayerRaise, z});
}

}  // namespace

void CameraManager::Start() {
  UpdateBackgroundAndForegroundPosition();
  framedFor_ = GetEngine().GetScreen();
}

void CameraManager::Update() {
  const platform::Screen screen = GetEngine().GetScreen();
  if (screen.width == framedFor_.width && screen.height == framedFor_.height) return;
  // Remembered even when nothing is moved; without a boardExtent the goal does not depend on the
  // screen.
  framedFor_ = screen;
  if (boardExtent) Owner().SetWorldPosition(GlideTarget(gameCameraPositionX, gameCameraPositionY));
}

BoardView CameraManager::CurrentView() const {
  // Uses the default extent of 9 by 3.75 units, whatever boardExtent holds, so the scale follows
  // from the screen alone. The level's own extent only limits where the camera may stand.
  return ChooseBoardView(GetEngine().GetScreen(), BoardExtent{});
}

void CameraManager::CameraInitialPosition() {
  platform::SceneObject* heroObject = GetEngine().FindObject("Hero");
  Hero* hero = heroObject != nullptr ? heroObject->GetComponent<Hero>() : nullptr;
  MovePoint* cell = (hero != nullptr && hero->heroPosition != nullptr)
                        ? hero->heroPosition->GetComponent<MovePoint>()
                        : nullptr;
  // Without a hero or a cell the stored position stays as it was and is used below.
  if (cell != nullptr) {
    gameCameraPositionX = cell->cameraXPosition;
    gameCameraPositionY = cell->cameraYPosition;
  }
  // Has to come before GlideTarget, which reads isLevel5Rows.
  LevelRowsVerifier();
  Owner().SetWorldPosition(GlideTarget(gameCameraPositionX, gameCameraPositionY));
}

void CameraManager::LevelRowsVerifier() {
  platform::SceneObject* logicObject = GetEngine().FindObject("GameLogic");
  GameLogic* gameLogic = logicObject != nullptr ? logicObject->GetComponent<GameLogic>() : nullptr;
  if (gameLogic == nullptr) return;
  // One active cell is enough to count the row as in play; null entries are skipped.
  const bool rowAInPlay =
      std::any_of(gameLogic->RowA.begin(), gameLogic->RowA.end(),
                  [](platform::SceneObject* cell) { return cell && cell->ActiveInHierarchy(); });
  if (!rowAInPlay) return;
  isLevel5Rows = true;
  Log().Write("Level has 5 Rows");
}

void CameraManager::UpdateBackgroundAndForegroundPosition() {
  platform::SceneObject* reflection = GetEngine().FindObject("ReflectionCamera");
  platform::SceneObject* backgrounds = GetEngine().FindObject("backgroundLayers");
  // Raise first, then start the parallax: StartParallax records each layer's height and keeps
  // using it, so a later raise would be overwritten on the next update. Every call raises the
  // layers by another 0.5.
  if (isLevel5Rows) {
    RaiseLayer(reflection, 1);
    RaiseLayer(backgrounds, 0);
  }
  StartLayerParallax(reflection);
  if (backgrounds != nullptr) {
    for (std::size_t i = 0; i < backgrounds->ChildCount(); ++i) {
      StartLayerParallax(backgrounds->Child(i));
    }
  }
  StartLayerParallax(GetEngine().FindObject("foreground"));
}

platform::Sequence CameraManager::CameraMovement(float xPosition, float yPosition) {
  return Glide(GlideTarget(xPosition, yPosition), GetTime().FixedDeltaTime() * kMovementSpeed);
}

platform::Sequence CameraManager::CameraReset(float xPosition, float yPosition) {
  // Twice the share per step of CameraMovement. With a fixed step of 0.02 s, t grows by 0.06 and
  // the glide takes 17 steps, against 34 at 0.03.
  return Glide(GlideTarget(xPosition, yPosition), GetTime().FixedDeltaTime() * kResetSpeed);
}

platform::Sequence CameraManager::CameraShake(float ShakeDelay, bool xAxisVerifier) {
  co_await platform::WaitSeconds{ShakeDelay};
  platform::SceneObject* camera = ShakenCamera();
  if (camera == nullptr) co_return;
  const float step = GetTime().FixedDeltaTime() * kShakeSpeed;
  for (const float amplitude : kShakePhases) {
    // With a fixed step of 0.02 s, t grows by 0.4, so each phase takes three steps, with factors
    // 0.4, 0.8 and 1.
    for (float t = 0; t <= 1;) {
      t += step;
      ShakeStep(*camera, amplitude, xAxisVerifier, platform::Clamp01(t));
      co_await platform::NextFixedStep{};
    }
  }
  // The phases do not cancel out: the amplitudes add up to -0.02, which at factors 0.4, 0.8 and 1
  // leaves the camera 0.044 off. This puts it back exactly.
  camera->SetLocalPosition({0, 0, kRigZ});
}

platform::Vector3 CameraManager::GlideTarget(float xPosition, float yPosition) const {
  const platform::Vector2 focus{xPosition, yPosition + (isLevel5Rows ? offsetYPosition : 0)};
  if (!boardExtent) return {focus.x, focus.y, kRigZ};
  const platform::Screen screen = GetEngine().GetScreen();
  const platform::Vector2 framed = FrameCamera(focus, screen, CurrentView(), *boardExtent);
  return {framed.x, framed.y, kRigZ};
}

platform::Sequence CameraManager::Glide(platform::Vector3 target, float step) {
  // Serials rise with each start, so a glide can tell whether a later one has already arrived.
  const std::uint64_t serial = ++glidesStarted_;
  platform::SceneObject& rig = Owner();
  for (float t = 0; t <= 1;) {
    // Overlapping glides both move the rig until the newer one arrives; then the older gives up
    // here instead of dragging the rig back to its own target.
    if (newestFinishedGlide_ > serial) co_return;
    t += step;
    // Starts from where the rig is now, not from where the glide began, so the distance left
    // shrinks by 1 - t each step: t = 0.03 leaves 97 %, t = 0.06 then about 91 %.
    rig.SetWorldPosition(
        platform::Vector3::Lerp(rig.WorldPosition(), target, platform::Clamp01(t)));
    co_await platform::NextFixedStep{};
  }
  // Asked once more because a newer glide may have arrived during the last wait. It also keeps
  // newestFinishedGlide_ from ever going down.
  if (newestFinishedGlide_ > serial) co_return;
  rig.SetWorldPosition(target);
  newestFinishedGlide_ = serial;
}

platform::SceneObject* CameraManager::ShakenCamera() {
  // Looked up on the first shake and kept for later ones.
  if (gameCamera == nullptr) {
    gameCamera = Owner().GetComponentInChildren<platform::OrthographicCamera>(true);
  }
  return gameCamera != nullptr ? &gameCamera->Owner() : nullptr;
}

void CameraManager::ShakeStep(platform::SceneObject& camera, float amplitude, bool xAxis,
                              float factor) {
  // Measured from the current position, so the steps of a phase add up: 0.08 at factors 0.4, 0.8
  // and 1 moves the camera 0.176 in all.
  const platform::Vector3 from = camera.LocalPosition();
  const platform::Vector3 push{xAxis ? from.x + amplitude : from.x,
                               xAxis ? from.y : from.y + amplitude, kRigZ};
  camera.SetLocalPosition(platform::Vector3::Lerp(from, push, factor));
}

}  // namespace skarnwell
