#pragma once

#include <cstdint>
#include <optional>

#include "camera/board_view.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/sequence.h"

namespace platform {
class OrthographicCamera;
class SceneObject;
}  // namespace platform

namespace skarnwell {

// The level camera rig on "MainCameraContainer": glides to the focus point of the hero's cell,
// shakes the camera inside the rig, and starts the parallax layers.
class CameraManager : public platform::Behaviour {
 public:
  // The camera on a child of the rig; the shake moves its object's local position.
  platform::OrthographicCamera* gameCamera = nullptr;
  // Current focus point in world units.
  float gameCameraPositionX = 0;
  float gameCameraPositionY = 0;
  // Row A is in play.
  bool isLevel5Rows = false;
  // Upward shift of the focus in five-row levels.
  float offsetYPosition = 0.5f;
  // The level's cells. When given, every target is framed so that all of them stay on screen
  // clear of the heads-up display, whatever the focus points say.
  std::optional<BoardExtent> boardExtent;

  // The scale and layout for the screen as it is now; the same for every level, so the board
  // never changes size between levels.
  BoardView CurrentView() const;

  // Scene start: UpdateBackgroundAndForegroundPosition().
  void Start() override;
  // A changed screen frames the rig again at once.
  void Update() override;

  // Places the rig at the hero's start cell (called by the hero's creation step).
  void CameraInitialPosition();
  // Sets isLevel5Rows when some cell of RowA is active; logs "Level has 5 Rows".
  void LevelRowsVerifier();
  // Raises the reflection and background layers in five-row levels; starts every parallax.
  void UpdateBackgroundAndForegroundPosition();
  // Glides the rig to a focus point (runs on the hero's behaviour).
  platform::Sequence CameraMovement(float xPosition, float yPosition);
  // The faster glide of the undo's camera reset.
  platform::Sequence CameraReset(float xPosition, float yPosition);
  // After ShakeDelay seconds, four shake phases along x (true) or y (false).
  platform::Sequence CameraShake(float ShakeDelay, bool xAxisVerifier);

 private:
  // The rig's world target for a focus point.
  platform::Vector3 GlideTarget(float xPosition, float yPosition) const;
  // One eased glide of the rig, advanced per fixed step by `step` of its course.
  platform::Sequence Glide(platform::Vector3 target, float step);
  // The object the shake moves: the camera's own, found below the rig when the scene left it out.
  platform::SceneObject* ShakenCamera();
  // Moves the shaken camera by amplitude x factor along the axis, easing z back to -10.
  static void ShakeStep(platform::SceneObject& camera, float amplitude, bool xAxis, float factor);

  // Glides are numbered as they start. A glide that a newer one has already outlasted stops, so
  // an undo's fast reset is not overridden by the slower glide of the move it takes back.
  std::uint64_t glidesStarted_ = 0;
  std::uint64_t newestFinishedGlide_ = 0;
  platform::Screen framedFor_{0, 0};
};

}  // namespace skarnwell
