// The skill panel's buttons, looks, tooltip and alert, in the level the input tests build.

#include "level_ui/ui_skill_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../input/input_level_scene.h"
#include "menus/ui_game_canvas.h"
#include "platform/debug_log.h"
#include "platform/localization.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"

namespace skarnwell::input_test {
namespace {

// Frame pictures shared by all four buttons: off for one that cannot be used, default for one that
// can, and on for the one pointed at, whether it can be used or not.
constexpr const char* kFrameOff = "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Off";
constexpr const char* kFrameDefault =
    "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default";
constexpr const char* kFrameOn = "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_On";
constexpr const char* kIconNone = "UI/SkillSelection/SkillSelectionButton00Default";

// Adds the skill panel to the input tests' level, whose fixture supplies the hero, the level logic
// and the game state. Each test starts with Open; until then panel_ is null and the helpers below
// must not be called.
class SkillPanelLooksTest : public InputLevelTest {
 protected:
  // Opens the panel with this many skills learned and this much energy.
  void Open(int32_t learned, int32_t energy) {
    // Skills and energy are set before the hero opens the panel, because the buttons' looks are
    // checked straight after opening.
    logic_->availableSkills = learned;
    hero_->heroSpecialSkillsEnergyPoints = energy;
    hero_->InputSpecialSkillUIActivate();
    panel_ = platform::ComponentOf<UISkillSelection>(hero_->uiGameCanvas->UISkillSelection);
    ASSERT_NE(panel_, nullptr);
  }
  // Buttons count from 1 to 4, like the skills. In each, child 0 is the frame and child 1 the
  // icon.
  platform::SceneObject* ButtonN(int n) const {
    platform::SceneObject* buttons[] = {panel_->UISSButton01, panel_->UISSButton02,
                                        panel_->UISSButton03, panel_->UISSButton04};
    return buttons[n - 1];
  }
  bool Interactable(int n) const {
    return ButtonN(n)->GetComponent<platform::Button>()->Interactable();
  }
  std::string Look(int n, std::size_t child) const {
    const platform::Sprite* sprite =
        ButtonN(n)->Child(child)->GetComponent<platform::Image>()->GetSprite();
    return sprite != nullptr ? sprite->path : "";
  }
  // Builds the path of a skill's own icon, so Icon(1, "On") ends in SkillSelectionButton01On.
  // Number 0 is the picture for a skill not yet learned.
  std::string Icon(int n, const char* look) const {
    return "UI/SkillSelection/SkillSelectionButton0" + std::to_string(n) + look;
  }

  UISkillSelection* panel_ = nullptr;
};

TEST_F(SkillPanelLooksTest, TwoSkillsLearnedWithOneEnergy) {
  Open(2, 1);
  EXPECT_EQ(State(), GameStates::OnHoldSpecialSkillUIState);
  for (int n : {1, 2}) {
    EXPECT_TRUE(Interactable(n)) << n;
    EXPECT_EQ(Look(n, 0), kFrameDefault) << n;
    EXPECT_EQ(Look(n, 1), Icon(n, "Default")) << n;
  }
  for (int n : {3, 4}) {
    EXPECT_FALSE(Interactable(n)) << n;
    EXPECT_EQ(Look(n, 0), kFrameOff) << n;
    EXPECT_EQ(Look(n, 1), kIconNone) << n;
  }
  // Opened with no button pointed at and no tooltip.
  EXPECT_FALSE(panel_->UISSTooltip->ActiveSelf());
  // A button whose skill is not learned still answers to pointing, but with the texts of skill 00
  // and a cost of 0. No alert appears, since energy is not what is missing.
  panel_->PositionSkillSelectionCursorOnMouseOver(ButtonN(3));
  EXPECT_TRUE(panel_->UISSTooltip->ActiveSelf());
  EXPECT_EQ(panel_->tooltipTitleKey, "UISKILLSELECTION_SKILL00_TITLE");
  EXPECT_EQ(panel_->tooltipDescriptionKey, "UISKILLSELECTION_SKILL00_DESCRIPTION");
  EXPECT_EQ(panel_->tooltipCost, "0");
  EXPECT_FALSE(panel_->alertShown);
  panel_->PositionSkillSelectionCursorOnMouseOver(ButtonN(1));
  EXPECT_EQ(Look(1, 0), kFrameOn);
  EXPECT_EQ(Look(1, 1), Icon(1, "On"));
  EXPECT_EQ(Look(3, 0), kFrameOff);  // the earlier pointed-at look is gone
}

TEST_F(SkillPanelLooksTest, ASkillTooDearShowsItsTooltipAndTheAlertAndTakesNoTap) {
  Open(4, 1);
  EXPECT_FALSE(Interactable(4));
  // The skill is learned, so it keeps its own icon in the "Off" look instead of the picture for
  // unlearned skills. It costs 2 and there is only 1 energy.
  EXPECT_EQ(Look(4, 1), Icon(4, "Off"));
  panel_->PositionSkillSelectionCursorOnMouseOver(ButtonN(4));
  EXPECT_EQ(panel_->tooltipTitleKey, "UISKILLSELECTION_SKILL04_TITLE");
  EXPECT_EQ(panel_->tooltipCost, "2");
  EXPECT_TRUE(panel_->alertShown);
  EXPECT_TRUE(panel_->UISSAlert->ActiveSelf());
  EXPECT_EQ(Look(4, 0), kFrameOn);
  EXPECT_EQ(Look(4, 1), Icon(4, "Off"));
  // Calls the tap handler directly, past the disabled button, to show that the handler itself
  // refuses: the state stays the same and no skill is chosen.
  panel_->InputSpecialSkill04Selected();
  EXPECT_EQ(State(), GameStates::OnHoldSpecialSkillUIState);
  EXPECT_EQ(hero_->heroSpecialSkill, HeroSpecialSkillsList::none);
  // Closing and opening again clears the pointed-at look, the tooltip and the alert.
  panel_->InputSpecialSkillUIDeactivate();
  EXPECT_EQ(State(), GameStates::OnHoldState);
  // Opened through the hero and not through Open, so the 4 skills and 1 energy from before still
  // hold and only the pointed-at look should differ.
  hero_->InputSpecialSkillUIActivate();
  EXPECT_FALSE(panel_->UISSTooltip->ActiveSelf());
  EXPECT_FALSE(panel_->alertShown);
  EXPECT_EQ(Look(4, 0), kFrameOff);
}

TEST(SkillPanelStringsTest, TheTooltipTextsExistInBothLanguages) {
  platform::DebugLog log;
  platform::Localization strings(log);
  std::vector<std::string> errors;
  ASSERT_TRUE(strings.LoadDirectory(std::string(SKARNWELL_DATA_DIR) + "/strings", errors));
  for (int locale : {0, 1}) {
    SCOPED_TRACE(locale);
    ASSERT_TRUE(strings.SelectLocale(locale));
    // Starts at 0 because the tooltip of an unlearned skill has texts too. That makes ten keys for
    // each language.
    for (int n = 0; n <= 4; ++n) {
      for (const char* part : {"_TITLE", "_DESCRIPTION"}) {
        const std::string key = "UISKILLSELECTION_SKILL0" + std::to_string(n) + part;
        EXPECT_TRUE(strings.HasText("Strings_UISkillSelection", key)) << key;
      }
    }
    EXPECT_TRUE(strings.HasText("Strings_UISkillSelection", "UISKILLSELECTION_NOT_ENOUGH_ENERGY"));
  }
}

}  // namespace
}  // namespace skarnwell::input_test
