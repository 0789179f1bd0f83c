#include "camera/camera_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::SceneObject;
using platform::Vector3;

// The camera rig as a level scene has it: "MainCameraContainer" with the manager, its camera on
// the child "MainCamera".
class CameraManagerTest : public ::testing::Test {
 protected:
  CameraManagerTest() {
    engine_.Scenes().AddScene("Rig", [this](platform::Scene& scene) {
      rig_ = &scene.CreateObject("MainCameraContainer");
      rig_->SetWorldPosition({0, 0, -10});
      manager_ = &rig_->AddComponent<CameraManager>();
      camera_ = &rig_->CreateChild("MainCamera");
      camera_->SetLocalPosition({0, 0, -10});
      manager_->gameCamera = &camera_->AddComponent<platform::OrthographicCamera>();
    });
    engine_.Scenes().LoadSceneNow("Rig");
    engine_.RunFrames(1);
  }

  // Frames of 1/60 s hold at most one fixed step of 0.02 s each.
  void RunFixedSteps(int count) {
    const std::uint64_t until = engine_.GetTime().FixedStepCount() + count;
    while (engine_.GetTime().FixedStepCount() < until) engine_.RunFrame();
  }

  // Fixed steps from now until the manager has no sequence left (or -1 within 2 s).
  int FixedStepsUntilIdle() {
    const std::uint64_t from = engine_.GetTime().FixedStepCount();
    for (int frame = 0; frame < 120 && manager_->RunningSequenceCount() > 0; ++frame) {
      engine_.RunFrame();
    }
    if (manager_->RunningSequenceCount() > 0) return -1;
    return static_cast<int>(engine_.GetTime().FixedStepCount() - from);
  }

  platform::Engine engine_;
  SceneObject* rig_ = nullptr;
  SceneObject* camera_ = nullptr;
  CameraManager* manager_ = nullptr;
};

struct GlideCase {
  const char* name;
  bool reset;
  bool fiveRows;
  float firstStepShare;  // of the way covered at once, when the glide starts
  float remainingShare;  // of the way still ahead five fixed steps later
  int fixedSteps;        // until the glide ends
};

void PrintTo(const GlideCase& c, std::ostream* out) {
  *out << c.name;
}

class CameraGlideTest : public CameraManagerTest,
                        public ::testing::WithParamInterface<GlideCase> {};

TEST_P(CameraGlideTest, EasesToTheFocusPointAndEndsExactlyOnIt) {
  const GlideCase& c = GetParam();
  manager_->isLevel5Rows = c.fiveRows;
  const Vector3 target{2, c.fiveRows ? 1.5f : 1.0f, -10};
  manager_->StartSequence(c.reset ? manager_->CameraReset(2, 1) : manager_->CameraMovement(2, 1));
  EXPECT_NEAR(rig_->WorldPosition().x, 2 * c.firstStepShare, 1e-6f);
  EXPECT_NEAR(rig_->WorldPosition().y, target.y * c.firstStepShare, 1e-6f);
  RunFixedSteps(5);
  EXPECT_NEAR(target.x - rig_->WorldPosition().x, 2 * c.remainingShare, 1e-4f);
  EXPECT_NEAR(target.y - rig_->WorldPosition().y, target.y * c.remainingShare, 1e-4f);
  EXPECT_EQ(FixedStepsUntilIdle() + 5, c.fixedSteps);
  EXPECT_EQ(rig_->WorldPosition(), target);
}

// Each step pulls by t of what is left, t growing by the step: what remains after five more
// steps is (1 - s)(1 - 2s)...(1 - 6s).
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraGlideTest,
    ::testing::Values(GlideCase{"Movement", false, false, 0.03f, 0.508929f, 34},
                      GlideCase{"MovementFiveRows", false, true, 0.03f, 0.508929f, 34},
                      GlideCase{"Reset", true, false, 0.06f, 0.230949f, 17},
                      GlideCase{"ResetFiveRows", true, true, 0.06f, 0.230949f, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraManagerTest, UndoResetRightAfterAMoveEndsOnTheResetPoint) {
  // The move's glide is slower and started first: it must not pull the camera back to the cell
  // that the undo took away once the reset has landed.
  manager_->StartSequence(manager_->CameraMovement(3, 0));
  engine_.RunFor(0.1);
  manager_->StartSequence(manager_->CameraReset(-1, 0.5f));
  engine_.RunFor(1.0);
  EXPECT_EQ(rig_->WorldPosition(), (Vector3{-1, 0.5f, -10}));
  EXPECT_EQ(manager_->RunningSequenceCount(), 0u);
}

TEST_F(CameraManagerTest, OverlappingGlidesOfOneSpeedEndOnTheNewestTarget) {
  manager_->StartSequence(manager_->CameraMovement(3, 0));
  engine_.RunFor(0.2);
  manager_->StartSequence(manager_->CameraMovement(1, 0));
  engine_.RunFor(1.0);  // the first lands half way through the second
  EXPECT_EQ(rig_->WorldPosition(), (Vector3{1, 0, -10}));
}

class CameraShakeTest : public CameraManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraShakeTest, WaitsThenShakesAlongOneAxisAndComesBackToRest) {
  const bool alongX = GetParam();
  manager_->StartSequence(manager_->CameraShake(0.27f, alongX));
  const Vector3 rest{0, 0, -10};
  double shakeBegan = -1;
  float widest = 0;
  while (engine_.GetTime().TimeSinceStart() < 1.5) {
    engine_.RunFrame();
    const Vector3 local = camera_->LocalPosition();
    EXPECT_FLOAT_EQ(alongX ? local.y : local.x, 0);  // never off its axis
    EXPECT_FLOAT_EQ(local.z, -10);
    const float offset = alongX ? local.x : local.y;
    if (offset != 0 && shakeBegan < 0) shakeBegan = engine_.GetTime().TimeSinceStart();
    widest = std::max(widest, std::abs(offset));
    if (manager_->RunningSequenceCount() == 0) break;
  }
  // 1/60 s frames started at t = 1/60: the wait ends on the first frame 0.27 s later.
  EXPECT_NEAR(shakeBegan, 0.2833, 0.02);
  EXPECT_GT(widest, 0.15f);  // the second phase swings past the start
  EXPECT_LT(widest, 0.4f);
  EXPECT_EQ(camera_->LocalPosition(), rest);
  // Four phases of three fixed steps each.
  EXPECT_NEAR(engine_.GetTime().TimeSinceStart() - shakeBegan, 0.24, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraShakeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AlongX" : "AlongY"; });

TEST_F(CameraManagerTest, ShakeAddsToAGlideOfTheRig) {
  manager_->StartSequence(manager_->CameraMovement(2, 0));
  manager_->StartSequence(manager_->CameraShake(0, true));
  engine_.RunFor(0.1);
  EXPECT_NE(camera_->LocalPosition().x, 0);
  EXPECT_GT(rig_->WorldPosition().x, 0);
  engine_.RunFor(1.0);
  EXPECT_EQ(rig_->WorldPosition(), (Vector3{2, 0, -10}));
  EXPECT_EQ(camera_->WorldPosition(), (Vector3{2, 0, -20}));
}

// Row A of a level: some cells in play or none.
class CameraRowsTest : public CameraManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraRowsTest, RowAInPlayMeansFiveRows) {
  const bool rowAInPlay = GetParam();
  SceneObject& logicObject = engine_.ActiveScene().CreateObject("GameLogic");
  GameLogic& gameLogic = logicObject.AddComponent<GameLogic>();
  gameLogic.SetEnabled(false);  // only its row lists are read here
  SceneObject& board = engine_.ActiveScene().CreateObject("MovingPositions");
  for (int column = 0; column < 9; ++column) {
    SceneObject& cell = board.CreateChild("MovePointA0" + std::to_string(column));
    cell.SetActive(rowAInPlay && column == 6);
    gameLogic.RowA.push_back(&cell);
  }
  manager_->LevelRowsVerifier();
  EXPECT_EQ(manager_->isLevel5Rows, rowAInPlay);
  EXPECT_EQ(engine_.Log().Contains("Level has 5 Rows"), rowAInPlay);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraRowsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OneCell" : "AllInactive"; });

}  // namespace
}  // namespace skarnwell
