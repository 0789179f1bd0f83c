/*
 * Drives the level selection screen as a player would and checks what it shows for a given save. A
 * test lists saved integers as key and value pairs, opens the screen with them and a set of level
 * texts, then reads the screen's fields, its pressable buttons and the selected button. Save keys
 * and scene names use level numbers 1 to 50 or an area with a level, while buttons and the helpers
 * here use a position of 1 to 10 within the shown area. Input tests go on from there with key
 * presses, button presses and simulated time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "menus/ui_general_button_level_selection.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using skarnwell::UILevelSelectionScreen;
using Sets = std::vector<std::pair<std::string, int>>;
using Strings = std::vector<std::string>;

// Levels 1 to `last` made (and the test level): a corridor of four cells each, numbered as the
// level it stands for.
skarnwell::LevelSource LevelsThrough(int last) {
  std::map<int, std::string> texts;
  for (int level = 0; level <= last; ++level) {
    // Row C is the whole corridor: the hero starts in its first cell, the treasure lies in the
    // second and the goal is the fourth.
    texts[level] = "level " + std::to_string(level) +
                   "\ndefeat 0\ngoal C03\ntreasure C01\nhero C00 facingRight\nboard\n"
                   "A  .  .  .  .  .  .  .  .  .\n\nB  .  .  .  .  .  .  .  .  .\n\n"
                   "C  o--o--o--o  .  .  .  .  .\n\nD  .  .  .  .  .  .  .  .  .\n\n"
                   "E  .  .  .  .  .  .  .  .  .\nend\n";
  }
  return skarnwell::LevelSource::FromTexts(std::move(texts));
}

skarnwell::LevelSource AllLevels() {
  return LevelsThrough(50);
}

Sets Finished(int from, int to) {
  Sets sets;
  // Both ends are included, and a `from` above `to` gives an empty save.
  for (int level = from; level <= to; ++level) {
    sets.emplace_back("LevelFinishedData_" + std::to_string(level), 1);
  }
  return sets;
}

Sets Plus(Sets a, const Sets& b) {
  // `a` is a copy, so the caller's list stays as it was; entries of `b` come last and duplicate
  // keys are kept.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string LevelButton(int position) {
  // Names carry two digits: position 7 ends in "07", position 10 in "10".
  return std::string("LevelSelectionButtonLevel") + (position < 10 ? "0" : "") +
         std::to_string(position);
}

class LevelSelectionTest : public ScreensTest {
 protected:
  // The level buttons that can be pressed, by position.
  std::vector<int> OpenPositions() {
    std::vector<int> open;
    // Going by position outside and by name inside gives ascending order whatever order Buttons()
    // has, so tests can compare with a sorted list.
    for (int p = 1; p <= 10; ++p) {
      for (const std::string& name : Buttons()) {
        if (name == LevelButton(p)) open.push_back(p);
      }
    }
    return open;
  }
  skarnwell::UIGeneralButtonLevelSelection& Plate(int position) {
    // Children count from 0, so position 1 is child 0. The result is dereferenced unchecked: the
    // screen must be open and the position must exist.
    return *Selection()
                ->levelButtonsMenu->Child(position - 1)
                ->GetComponent<skarnwell::UIGeneralButtonLevelSelection>();
  }
  std::string Medal(int position, int medal) {
    const platform::SceneObject& container = Plate(position).Owner();
    // Medal 0 stands for finished, 1 for treasure and 2 for challenge, the order in which the save
    // keys below light them.
    const platform::Sprite* sprite =
        container.Child(3)->Child(medal)->GetComponent<platform::Image>()->GetSprite();
    const std::string& path = sprite->path;
    return path.substr(path.rfind('_') + 1);  // "Obtained" or "Default"
  }
  std::string Turns(int position) { return Plate(position).buttonTurnsText->Text(); }
};

TEST_F(LevelSelectionTest, OpenLevelsAreaAndPreselectionFollowTheSave) {
  struct Case {
    const char* what;
    Sets sets;
    int area;
    std::vector<int> open;
    int preselected;
  };
  std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The expected level is the first one not won, or 50 when all are. With 1 to 12 and 20 won that
  // is 13, so area 2, position 3; the win at 20 opens nothing past the gap. A record from 1 to 50
  // overrides it: 15 gives area 2, position 5, though 31 is open. Records 77 and -5 are ignored,
  // which leaves level 5.
  const Case cases[] = {
      {"fresh progress", {}, 1, {1}, 1},
      {"levels 1 to 49 won", Finished(1, 49), 5, all, 10},
      {"all fifty won", Finished(1, 50), 5, all, 10},
      {"1 to 12 and 20 won", Plus(Finished(1, 12), Finished(20, 20)), 2, {1, 2, 3}, 3},
      {"back from level 15 with 1 to 30 won",
       Plus(Finished(1, 30), {{"LevelSelectionRecordData", 15}}), 2, all, 5},
      {"a record beyond the fifty levels",
       Plus(Finished(1, 4), {{"LevelSelectionRecordData", 77}}),
       1,
       {1, 2, 3, 4, 5},
       5},
      {"a negative record",
       Plus(Finished(1, 4), {{"LevelSelectionRecordData", -5}}),
       1,
       {1, 2, 3, 4, 5},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts a new run, so that a record or win from the case before cannot decide its
    // result.
    NewRun(false);
    OpenLevelSelection(AllLevels(), c.sets);
    EXPECT_EQ(Selection()->selectedArea, c.area);
    EXPECT_EQ(OpenPositions(), c.open);
    EXPECT_EQ(Selected(), LevelButton(c.preselected));
    EXPECT_EQ(Store().GetInt("LevelSelectionRecordData"), 0) << "a record steers one visit";
  }
}

TEST_F(LevelSelectionTest, MedalsTurnsAndBarsComeFromTheSave) {
  OpenLevelSelection(AllLevels(), Plus(Finished(1, 5), {{"LevelTreasureData_1", 1},
                                                        {"LevelChallengeData_2", 1},
                                                        {"LevelTurnsData_1", 7},
                                                        {"LevelTurnsData_2", -3},
                                                        {"LevelTurnsData_3", 120},
                                                        {"LevelTreasureData_9", 1}}));
  EXPECT_EQ(Medal(1, 0), "Obtained");
  EXPECT_EQ(Medal(1, 1), "Obtained");
  EXPECT_EQ(Medal(1, 2), "Default");
  EXPECT_EQ(Medal(2, 1), "Default");
  EXPECT_EQ(Medal(2, 2), "Obtained");
  EXPECT_EQ(Medal(9, 1), "Obtained") << "a locked level still shows what it has";
  EXPECT_EQ(Turns(1), "07 / 08");
  EXPECT_EQ(Turns(2), "00 / 10") << "a negative count shows as none";
  EXPECT_EQ(Turns(3), "99 / 13");
  EXPECT_EQ(Turns(6).substr(0, 5), "00 / ") << "never won";
  // 5 finished, 2 treasures, 1 challenge: 8 of 150.
  EXPECT_FLOAT_EQ(Selection()->levelSelectionProgressBarSmall01->FillAmount(), 0.15f);
  // The bars show steps, not exact shares: 2 of 50 is 0.04 and shows 0.05, while 5 of 50 is
  // exactly 0.10 and already shows 0.15. The big bar's 8 of 150 is about 0.053 and shows 0.10. The
  // treasure on locked level 9 counts too.
  EXPECT_FLOAT_EQ(Selection()->levelSelectionProgressBarSmall02->FillAmount(), 0.05f);
  EXPECT_FLOAT_EQ(Selection()->levelSelectionProgressBarSmall03->FillAmount(), 0.05f);
  EXPECT_FLOAT_EQ(Selection()->levelSelectionProgressBarBig->FillAmount(), 0.10f);
  for (const char* line : {"Total Progress:8", "Total Levels Finished:5",
                           "Total Treasures Collected:2", "Total Challenges Completed:1"}) {
    EXPECT_TRUE(LogHas(line)) << line;
  }
}

// The displayed bar steps for every count, as the level selection must show them.
TEST(ProgressBarRoundingTest, EveryCountOfFiftyAndOfAHundredAndFiftyLandsOnItsStep) {
  // One displayed value with the highest count, out of 50 and out of 150, that still shows it.
  struct Step {
    float shown;
    int lastOf50;
    int lastOf150;
  };
  // Counts that fall exactly on a step go either way: 25 of 50 stays at 0.50 and 35 at 0.70, but
  // 20 moves on to 0.45. Near the end 49 of 50 shows 0.97, and only a full count shows 1.
  const Step steps[] = {{0, 0, 0},        {0.05f, 2, 7},    {0.10f, 4, 14},   {0.15f, 7, 22},
                        {0.20f, 9, 29},   {0.25f, 12, 37},  {0.30f, 14, 44},  {0.35f, 17, 52},
                        {0.40f, 19, 59},  {0.45f, 22, 67},  {0.50f, 25, 75},  {0.55f, 27, 82},
                        {0.60f, 29, 89},  {0.65f, 32, 97},  {0.70f, 35, 105}, {0.75f, 37, 112},
                        {0.80f, 39, 119}, {0.85f, 42, 127}, {0.90f, 45, 135}, {0.93f, 47, 142},
                        {0.97f, 49, 149}, {1, 50, 150}};
  // Both counters live outside the loop, so each row carries on where the last one ended and every
  // count from 0 to 50 and 0 to 150 is checked once.
  int count50 = 0, count150 = 0;
  for (const Step& step : steps) {
    for (; count50 <= step.lastOf50; ++count50) {
      EXPECT_EQ(UILevelSelectionScreen::ProgressBarRounding(static_cast<float>(count50) / 50),
                step.shown)
          << count50 << " of 50";
    }
    for (; count150 <= step.lastOf150; ++count150) {
      EXPECT_EQ(UILevelSelectionScreen::ProgressBarRounding(static_cast<float>(count150) / 150),
                step.shown)
          << count150 << " of 150";
    }
  }
}

TEST_F(LevelSelectionTest, TabsShowEachAreaAndALockedAreaKeepsTheBackground) {
  OpenLevelSelection(AllLevels(), Finished(1, 11));  // level 12 is the highest open
  ASSERT_EQ(Selection()->selectedArea, 2);
  EXPECT_TRUE(Shows("Area 2: The Storm Cliffs"));
  Press("LevelSelectionTabArea4");
  EXPECT_EQ(Selection()->selectedArea, 4);
  EXPECT_TRUE(Shows("Area 4: The Frozen Pass"));
  EXPECT_EQ(OpenPositions(), std::vector<int>{});
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(Selection()->selectedAreaBackground, 2) << "a locked area keeps the last backdrop";
  // Children count from 0, so child 1 goes with area 2: the effects stay with the backdrop that
  // was kept.
  EXPECT_TRUE(Selection()->particlesAndEffects->Child(1)->ActiveSelf());
  const Strings tabs = Buttons();
  EXPECT_EQ(std::count(tabs.begin(), tabs.end(), "LevelSelectionTabArea4"), 0)
      << "the chosen tab is not pressable";
  Press("LevelSelectionTabArea1");
  EXPECT_EQ(Selection()->selectedAreaBackground, 1);
  EXPECT_EQ(OpenPositions(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Area 1 is fully won, so its last position is preselected.
  EXPECT_EQ(Selected(), LevelButton(10));
}

TEST_F(LevelSelectionTest, StepsThroughTheAreasWrapRound) {
  OpenLevelSelection(AllLevels());
  struct Step {
    int from, step, to;
  };
  for (const Step& s : {Step{5, 1, 1}, Step{1, -1, 5}, Step{3, 0, 3}, Step{2, 1, 3}}) {
    // The area is set directly, so each step starts from its own area and not from where the
    // previous one ended.
    Selection()->selectedArea = s.from;
    Selection()->TabSystemInteractionActivation(s.step);
    EXPECT_EQ(Selection()->selectedArea, s.to) << s.from << " + " << s.step;
  }
}

// Keys move round the grid; past its edge they turn to the next area.
TEST_F(LevelSelectionTest, KeysMoveRoundTheGridAndAcrossAreas) {
  // Level 15 is the highest open one: area 2, position 5.
  OpenLevelSelection(AllLevels(), Finished(1, 14));
  ASSERT_EQ(Selection()->selectedArea, 2);
  ASSERT_EQ(Selected(), LevelButton(5));
  Key(GameKey::Left);
  EXPECT_EQ(Selected(), LevelButton(4));
  // The grid has five columns here, so down from position 4 leads to position 9, which is level
  // 19.
  Key(GameKey::Down);
  EXPECT_EQ(Selected(), LevelButton(4)) << "level 9 of the area is locked";
  // The first press goes back from position 4 to 5, the second leaves the area.
  Key(GameKey::Right);
  Key(GameKey::Right);
  EXPECT_EQ(Selection()->selectedArea, 3) << "past the last open one: the next area";
  EXPECT_EQ(Selected(), "") << "area 3 has nothing open";
  Key(GameKey::Left);
  EXPECT_EQ(Selection()->selectedArea, 2);
  EXPECT_EQ(Selected(), LevelButton(5));
  Key(GameKey::Back);
  EXPECT_EQ(Scene(), "TitleScreen");
}

TEST_F(LevelSelectionTest, OpeningALevelCoversTheScreenLoadsItAndComesBackToIt) {
  OpenLevelSelection(AllLevels(), Finished(1, 14));
  // The key goes straight to the handler and no time is run before the next checks, so they see
  // the state right after the press.
  skarnwell::KeyboardControls::HandleKey(Engine(), GameKey::Confirm);
  EXPECT_FALSE(skarnwell::UserInput::IsEnabled()) << "input closes at once";
  EXPECT_EQ(Selected(), "");
  Run(0.45);
  EXPECT_EQ(Scene(), "LevelSelectionScreen") << "the cover plays for 0.5 s first";
  // Together with the 0.45 s before, this makes 0.65 s, past the end of the cover.
  Run(0.2);
  EXPECT_EQ(Scene(), "Area2Level5");
  // Input has to be open again before the test leaves the level.
  Engine().RunUntil([] { return skarnwell::UserInput::IsEnabled(); }, 10);
  // Back through the level's menu: the level selection reopens on area 2, level 5.
  Engine().Scenes().LoadSceneNow("LevelSelectionScreen");
  Engine().RunFrame();
  EXPECT_EQ(Selection()->selectedArea, 2);
  EXPECT_EQ(Selected(), LevelButton(5));
}

TEST_F(LevelSelectionTest, ALevelNotMadeYetSaysSoAndCannotBeOpened) {
  struct Case {
    int firstMissing;  // every level before it made and won
    int area;          // the area shown, where it stands
  };
  // The first of an area missing: its area opens with no level to preselect.
  for (const Case& c : {Case{4, 1}, Case{10, 1}, Case{14, 2}, Case{11, 2}}) {
    SCOPED_TRACE(c.firstMissing);
    NewRun(false);
    // All made levels are won, so progress points at the first unmade one.
    OpenLevelSelection(LevelsThrough(c.firstMissing - 1), Finished(1, c.firstMissing - 1));
    // Turns a level number into a position: 14 gives 4, 10 gives 10 and 11 gives 1.
    const int position = (c.firstMissing - 1) % 10 + 1;
    EXPECT_EQ(Selection()->selectedArea, c.area);
    EXPECT_EQ(Selection()->currentActivelevel, c.firstMissing);
    EXPECT_EQ(Turns(position), "Not made yet");
    EXPECT_EQ(Selected(), position > 1 ? LevelButton(position - 1) : "")
        << "the highest made one is preselected";
    std::vector<int> made;
    // Stays empty for level 11, whose position is 1: nothing in area 2 can then be pressed.
    for (int p = 1; p < position; ++p) made.push_back(p);
    EXPECT_EQ(OpenPositions(), made);
    Press(LevelButton(position));
    EXPECT_EQ(Scene(), "LevelSelectionScreen");
    EXPECT_TRUE(skarnwell::UserInput::IsEnabled());
    Selection()->LoadSelectedLevelScene(position);
    // One second is longer than the 0.5 s cover, so a load that had started would show by now.
    Run(1);
    EXPECT_EQ(Scene(), "LevelSelectionScreen") << "not even when asked directly";
  }
}

}  // namespace
}  // namespace screens_test
