// The camera in real level scenes: placed on the hero's start cell when the hero wakes, raised
// for levels that use row A, and gliding after each of the hero's steps.

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "camera/background_parallax.h"
#include "camera/camera_manager.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::Vector3;

// Row A holds one cell or none; the hero starts on C02 with a step to C03.
std::string LevelText(bool rowAInPlay) {
  return std::string(R"(level 0
defeat 0
goal D03
treasure B02
hero C02 facingRight

board
)") +
         (rowAInPlay ? "A  .  .  o  .  .  .  .  .  .\n         |\n"
                     : "A  .  .  .  .  .  .  .  .  .\n\n") +
         R"(B  .  .  o  .  .  .  .  .  .
         |
C  .  .  o--o  .  .  .  .  .
            |
D  .  .  .  o  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";
}

class CameraLevelTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    UserInput::ResetRunState();
    AudioManager::ResetRunState();
    SaveData::ResetRunState();
    level_ = ParseLevelFile(LevelText(GetParam()), "camera.lvl");
    ASSERT_TRUE(level_.Ok()) << level_.errors.front().Describe(level_.fileName);
    engine_.Scenes().AddScene("Area00Level00", [this](platform::Scene& scene) {
      BuildLevelScene(scene, level_.description);
    });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    rig_ = engine_.FindObject("MainCameraContainer");
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
  }

  Vector3 FocusOf(const char* cell, float lift) const {
    const auto* point = engine_.FindObject(cell)->GetComponent<MovePoint>();
    return {point->cameraXPosition, point->cameraYPosition + lift, -10};
  }

  void ExpectFramedOn(Vector3 focus) const {
    EXPECT_EQ(rig_->WorldPosition().x, focus.x);
    EXPECT_GE(rig_->WorldPosition().y, focus.y);
    EXPECT_EQ(rig_->WorldPosition().z, -10);
  }

  LevelFileResult level_;
  platform::Engine engine_;
  platform::SceneObject* rig_ = nullptr;
  Hero* hero_ = nullptr;
};

TEST_P(CameraLevelTest, StartsOnTheHeroCellAndGlidesAfterEachStep) {
  const bool fiveRows = GetParam();
  const float lift = fiveRows ? 0.5f : 0;
  EXPECT_EQ(engine_.Log().Contains("Level has 5 Rows"), fiveRows);
  // Before the first frame. Across, the rig stands on the focus point; upright, at least the
  // five-row lift over it, more when the top row's pieces need the room.
  ExpectFramedOn(FocusOf("MovePointC02", lift));
  const float height = rig_->WorldPosition().y;
  engine_.RunFrame();
  // The layers recorded their heights after the raise.
  const auto* reflection =
      engine_.FindObject("ReflectionCamera")->GetComponent<BackgroundParallax>();
  EXPECT_FLOAT_EQ(reflection->backgroundFixedOffset, lift);
  EXPECT_FLOAT_EQ(engine_.FindObject("backgroundLayers")->WorldPosition().y, lift);

  auto* logic = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
  ASSERT_TRUE(engine_.RunUntil([&] { return logic->gameState == GameStates::OnHoldState; }, 10));
  hero_->HighlightPosition(engine_.FindObject("MovePointC03"));
  hero_->InputDefaultMoveActivate();
  ASSERT_EQ(logic->gameState, GameStates::OnHeroState);
  engine_.RunFor(0.7);  // 34 fixed steps
  ExpectFramedOn(FocusOf("MovePointC03", lift));
  EXPECT_EQ(rig_->WorldPosition().y, height);
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraLevelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FiveRows" : "FourRows"; });

}  // namespace
}  // namespace skarnwell
