// What the display tells the player in real level scenes: what struck the hero down, and the
// energy a level starts with.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "level_ui/ui_game_scene.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

// The hero on C00 takes one step right to C01; `pieces` are the level's enemy and tile lines.
std::string Level(const std::string& pieces, int energy = 0) {
  return "level 0\ndefeat 0\ngoal C04\ntreasure B04\nhero C00 facingRight\nenergy " +
         std::to_string(energy) + R"(

board
A  .  .  .  .  .  .  .  .  .

B  .  .  .  .  o  .  .  .  .
               |
C  o--o--o--o--o  .  .  .  .

D  .  .  .  o  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)" + pieces;
}

class HudNewsTest : public ::testing::Test {
 protected:
  HudNewsTest() {
    UserInput::ResetRunState();
    AudioManager::ResetRunState();
    SaveData::ResetRunState();
    std::vector<std::string> errors;
    engine_.Strings().LoadDirectory(SKARNWELL_DATA_DIR "/strings", errors);
  }
  ~HudNewsTest() override { UserInput::ResetRunState(); }

  // The level made and awake, before its first frame.
  void Load(const std::string& text) {
    level_ = ParseLevelFile(text, "news.lvl");
    ASSERT_TRUE(level_.Ok()) << level_.errors.front().Describe(level_.fileName);
    engine_.Scenes().AddScene("Area00Level00", [this](platform::Scene& scene) {
      BuildLevelScene(scene, level_.description);
    });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    ui_ = engine_.FindObject("UIGameScene")->GetComponent<UIGameScene>();
    logic_ = engine_.FindObject("GameLogic")->GetComponent<GameLogic>();
    hero_ = engine_.FindObject("Hero")->GetComponent<Hero>();
  }

  // The level waiting for the player's first move.
  void Start(const std::string& text) {
    Load(text);
    ASSERT_TRUE(
        engine_.RunUntil([this] { return logic_->gameState == GameStates::OnHoldState; }, 10));
  }

  std::string CoverLine(int child) const {
    return ui_->uiDefeatedCover->Child(child)->GetComponent<platform::TextLabel>()->Text();
  }

  platform::Engine engine_;
  LevelFileResult level_;
  UIGameScene* ui_ = nullptr;
  GameLogic* logic_ = nullptr;
  Hero* hero_ = nullptr;
};

TEST_F(HudNewsTest, TheDefeatCoverSaysWhatStruckTheHeroInBothLanguages) {
  struct Case {
    const char* what;
    const char* pieces;
    const char* english;
    const char* spanish;
  };
  const Case cases[] = {
      {"a sentinel facing the step", "enemy enemyStatic C02 facingLeft\n", "Struck by a spear",
       "Atravesado por una lanza"},
      {"a defender met head on", "enemy enemyStaticDefense C01 facingLeft\n",
       "Thrown back by a shield", "Rechazado por un escudo"},
      {"a shooter facing the step", "enemy enemyStatic_Proyectile C02 facingLeft\n",
       "Hit by a shot", "Alcanzado por un disparo"},
      {"a burning tile", "enemy enemyStatic_FireWall D03 facingRight\nfirewall C01\n",
       "Caught in the fire", "Atrapado por el fuego"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine_.Strings().SelectLocale(0);
    Start(Level(c.pieces));
    hero_->HighlightPosition(engine_.FindObject("MovePointC01"));
    hero_->InputDefaultMoveActivate();
    ASSERT_TRUE(engine_.RunUntil([this] { return !hero_->heroIsAlive; }, 10));
    ASSERT_TRUE(engine_.RunUntil([this] { return ui_->uiDefeatedCover->ActiveSelf(); }, 5));
    engine_.RunFor(2);
    EXPECT_EQ(CoverLine(0), c.english);
    EXPECT_EQ(CoverLine(1), "Undo to try again");
    engine_.Strings().SelectLocale(1);
    EXPECT_EQ(CoverLine(0), c.spanish);
    // The words stand on a plaque that shows with them.
    for (int line : {0, 1}) {
      const auto* plaque = ui_->uiDefeatedCover->Child(line)->GetComponent<platform::Image>();
      ASSERT_NE(plaque, nullptr);
      EXPECT_GT(plaque->GetColor().a, 0.5f);
    }
  }
}

TEST_F(HudNewsTest, TheEnergyBarShowsTheEnergyTheLevelStartsWith) {
  for (const int energy : {0, 2, 3}) {
    SCOPED_TRACE(energy);
    Start(Level("", energy));
    EXPECT_EQ(ui_->uiEnergySkillIconVerifier, energy > 0);
    EXPECT_EQ(ui_->energyImageAnimationVerifier01, energy >= 1);
    EXPECT_EQ(ui_->energyImageAnimationVerifier02, energy >= 2);
    EXPECT_EQ(ui_->energyImageAnimationVerifier03, energy >= 3);
    EXPECT_EQ(ui_->prevoiusEnergyValue, energy);
  }
}

// A picture taken before the scene's first frame (shot --at 0) shows the display where every
// later frame shows it, not squashed into the middle of the screen.
TEST_F(HudNewsTest, TheDisplayIsLaidOutBeforeTheFirstFrame) {
  for (const platform::Screen screen : {platform::Screen{1280, 720}, platform::Screen{390, 844}}) {
    SCOPED_TRACE(screen.width);
    engine_.GetScreen() = screen;
    Load(Level(""));
    std::vector<platform::Rect> before;
    const std::vector<platform::SceneObject*> parts = {
        ui_->uiPauseButton, ui_->uiUndoButton, ui_->uiSkillSelectionButton,
        &ui_->uiStepsCounter->Owner(), &ui_->uiEnergySkillIcon->Owner()};
    for (platform::SceneObject* part : parts) {
      before.push_back(part->GetComponent<platform::RectTransform>()->ScreenRect());
    }
    engine_.RunFrames(3);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SCOPED_TRACE(parts[i]->Name());
      EXPECT_EQ(before[i], parts[i]->GetComponent<platform::RectTransform>()->ScreenRect());
    }
  }
}

// As the loading cover thins over a new level, its white indicator is already gone: no bright
// crescent hangs over the board.
TEST_F(HudNewsTest, TheLoadingIndicatorLeavesBeforeTheCoverThins) {
  Load(Level(""));
  // The loading screen sleeps until the level start shows it, so it is looked for by path.
  const auto child = [](const platform::SceneObject* parent, std::string_view name) {
    const platform::SceneObject* found = nullptr;
    for (std::size_t i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
      if (parent->Child(i)->Name() == name) found = parent->Child(i);
    }
    return found;
  };
  const auto* screen = child(engine_.FindObject("UIGameCanvas"), "UILoadingScreen");
  const auto* cover = child(screen, "LoadingScreenBackground");
  const auto* indicator = child(screen, "LoadingScreenIndicator");
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(indicator, nullptr);
  int thinning = 0;
  for (int frame = 0; frame < 120; ++frame) {
    engine_.RunFrame();
    if (!cover->ActiveInHierarchy()) continue;
    const float coverAlpha = cover->GetComponent<platform::Image>()->GetColor().a;
    if (coverAlpha <= 0 || coverAlpha >= 1) continue;
    ++thinning;
    EXPECT_EQ(indicator->GetComponent<platform::Image>()->GetColor().a, 0) << coverAlpha;
  }
  EXPECT_GT(thinning, 5) << "the cover fades over several frames";
}

// The level banner's plaque and its words fade out together: the box never stays on alone.
TEST_F(HudNewsTest, TheBannerPlaqueAndItsWordsLeaveTogether) {
  Load(Level(""));
  const auto* plaque = ui_->uiIntro->GetComponent<platform::Image>();
  const auto* title = ui_->uiIntro->Child(1)->GetComponent<platform::TextLabel>();
  const auto* subtitle = ui_->uiIntro->Child(2)->GetComponent<platform::TextLabel>();
  ASSERT_TRUE(engine_.RunUntil([&] { return plaque->GetColor().a >= 1; }, 5));
  engine_.RunFor(0.3);
  ASSERT_EQ(subtitle->GetColor().a, 1);
  int fading = 0;
  for (int frame = 0; frame < 240 && plaque->GetColor().a > 0; ++frame) {
    engine_.RunFrame();
    const float box = plaque->GetColor().a;
    if (box < 1) ++fading;
    for (const auto* words : {title, subtitle}) EXPECT_NEAR(words->GetColor().a, box, 0.08f);
  }
  EXPECT_GT(fading, 5) << "the plaque fades over several frames";
  EXPECT_EQ(subtitle->GetColor().a, 0);
}

}  // namespace
}  // namespace skarnwell
