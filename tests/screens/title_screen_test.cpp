/*
 * Plays the title screen and its options on a virtual clock and checks what the player sees, hears
 * and finds saved. The tests launch the game through the fixture, send taps with Press or keys
 * with Key, and then read the title state, the visible buttons and texts, the selection, the store
 * and the recorded sounds. NewRun() replaces the engine but copies the store, as a restart does,
 * while NewRun(false) starts with an empty store. Objects found in one engine die with it, so they
 * are looked up again after each new run. Taps and keys are checked apart because only keys leave
 * an entry selected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_levels_through.h"
#include "platform/ui_rect.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using Strings = std::vector<std::string>;

// Compared as a whole with Buttons(), so the order counts, and a button too many fails as surely
// as a missing one.
const Strings kTitleMenu{"TitleScreenButtonGameStart", "TitleScreenButtonOptions"};
// In the order the down key walks them, except that the back button is no stop for the keys.
const Strings kOptionsMenu{"OptionsScreenButtonSound",   "OptionsScreenButtonLanguage",
                           "OptionsScreenButtonThreats", "OptionsScreenButtonResetGame",
                           "OptionsScreenButtonCredits", "OptionsBackButton"};

// Where a widget sits in its frame, comparable.
std::pair<float, float> Place(const platform::SceneObject& object) {
  // The widget must have a RectTransform, as the result is used unchecked. Two places mean the
  // same spot only for widgets that share a frame.
  const platform::Vector2 at = object.GetComponent<platform::RectTransform>()->AnchoredPosition();
  // Pairs compare their floats exactly, so a marker matches its choice only when it is given the
  // same coordinates, not merely close ones.
  return {at.x, at.y};
}

using TitleStartTest = ScreensTest;

TEST_F(TitleStartTest, FirstStartPlaysTheStartScreensSetsUpProgressAndCountsTheLaunch) {
  // Set before the launch, so that a sound made in the very first frame is counted too.
  ListenFromNow();
  // Runs a single frame, so the checks down to the next Run see the first page still up.
  Launch();
  EXPECT_EQ(TitleState(), TitleScreenStates::onTitleScreenStartScreen);
  EXPECT_FALSE(skarnwell::FindObjectAnywhere(Engine(), "UILoadingScreen")->ActiveSelf())
      << "nothing to uncover on the first start";
  EXPECT_EQ(Buttons(), Strings{"StartScreens"}) << "only the pages, which a click speeds up";
  EXPECT_TRUE(Store().HasKey("LevelFinishedData_50")) << "every key set up on the first visit";
  EXPECT_EQ(Store().GetInt("gameLaunchCountData"), 1);
  EXPECT_EQ(Engine().Strings().SelectedLocale(), 0);
  Run(kStartScreensSeconds);
  EXPECT_EQ(TitleState(), TitleScreenStates::onTitleScreen);
  EXPECT_EQ(Buttons(), kTitleMenu);
  EXPECT_EQ(Selected(), "TitleScreenButtonGameStart") << "waited out: the start entry is chosen";
  const Strings heard = Heard(platform::AudioCategory::Effect);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "UI_MainButton_Highlithed"), 0)
      << "the first preselection is silent";
  EXPECT_EQ(Heard(platform::AudioCategory::Music), Strings{"Skarnwell_MainMenus"});
  // One step down moves the selection from the start entry to the options. This one must sound,
  // which shows that the silence checked above belongs to the preselection and not to a highlight
  // that never plays.
  Key(GameKey::Down);
  EXPECT_EQ(Heard(platform::AudioCategory::Effect).back(), "UI_MainButton_Highlithed");
}

// Skipping plays the rest of the page three times faster: the title comes sooner, but not at once.
TEST_F(TitleStartTest, SkippedStartScreensEndSoonerAndAClickLeavesNothingSelected) {
  struct Case {
    const char* how;
    bool byClick;
    const char* selected;
  };
  // A click and a key both speed the page up, but only the key leaves the start entry selected
  // once the title is reached.
  for (const Case& c :
       {Case{"click", true, ""}, Case{"key", false, "TitleScreenButtonGameStart"}}) {
    SCOPED_TRACE(c.how);
    // Each case needs its own launch, because the start screens are skipped when the title is
    // merely returned to.
    NewRun(false);
    Launch();
    Run(0.5);
    if (c.byClick) {
      Press("StartScreens");
    } else {
      Key(GameKey::Confirm);
    }
    // Press and Key settle before they return, so this is already at least 0.55 s after the skip
    // itself.
    const double skippedAt = Engine().GetTime().TimeSinceStart();
    // Gives up after 10 s, so a title that never comes fails the upper bound below instead of
    // hanging the test.
    Engine().RunUntil([&] { return TitleState() == TitleScreenStates::onTitleScreen; }, 10);
    // Time on the new engine's clock, so it counts from the launch and not from the skip. Skipped
    // at 0.5 s, the title is due at about 0.5 + 0.67 + 3 = 4.17 s; unskipped it would take 0.5 + 2
    // + 3 = 5.5 s, well over the bound of 4.6.
    const double took = Engine().GetTime().TimeSinceStart();
    EXPECT_LT(took, 4.6) << "the first page's last 2 s take 0.67 s, then the second page's 3 s";
    EXPECT_GT(took, skippedAt + 0.1) << "the page is played out, not cut";
    Run(0.1);
    EXPECT_EQ(Selected(), c.selected);
  }
}

TEST_F(TitleStartTest, ComingBackFromTheLevelSelectionSkipsTheStartScreensAndCountsNothing) {
  LaunchToTitle();
  Press("TitleScreenButtonGameStart");
  ASSERT_EQ(Scene(), "LevelSelectionScreen");
  Press("LevelSelectionBackButton");
  ASSERT_EQ(Scene(), "TitleScreen");
  EXPECT_EQ(TitleState(), TitleScreenStates::onTitleScreen);
  EXPECT_EQ(Selected(), "TitleScreenButtonGameStart");
  EXPECT_EQ(Buttons(), kTitleMenu);
  // The launch above set the count to 1; counting the return as well would make it 2.
  EXPECT_EQ(Store().GetInt("gameLaunchCountData"), 1) << "a return is not a launch";
}

// Every third launch asks for a review: the count runs 1, 2, 0 and the request comes with the 0.
TEST_F(TitleStartTest, TheReviewIsRequestedOnLaunchesThreeSixAndNineOnly) {
  std::vector<int> requested;
  for (int launch = 1; launch <= 10; ++launch) {
    // Keeps the store, so the count goes on from launch to launch, while the log read below is the
    // new engine's and holds this launch only.
    NewRun();
    Launch();
    if (LogHas("Review Requested!")) requested.push_back(launch);
    EXPECT_TRUE(LogHas("Game Launch Count: " + std::to_string(launch % 3))) << launch;
    // The first line checked is the game's own, this one is the review service's, so the request
    // is known to have reached the service. Launch 4, for example, has 4 % 3 = 1 and must not ask.
    EXPECT_EQ(LogHas(platform::DesktopReviewService::kLogLine), launch % 3 == 0) << launch;
  }
  EXPECT_EQ(requested, (std::vector<int>{3, 6, 9}));
}

// A count above the game's own (a save from another counting) asks at once and starts again
// from 0; a negative one reads as absent, as every stored value out of its range does, so this
// launch is the first.
TEST_F(TitleStartTest, ACountTheGameNeverWritesIsReadSafely) {
  struct Case {
    int stored;
    bool requested;
    int counted;
  };
  // The game itself stores 0 to 2, so 3 is the first count above its range. Adding one and taking
  // the remainder by 3 would also turn 5 into 0, but would turn 3 into 1; the case of 3 tells the
  // two rules apart.
  for (const Case& c : {Case{5, true, 0}, Case{3, true, 0}, Case{-7, false, 1}}) {
    SCOPED_TRACE(c.stored);
    NewRun(false);
    // The count is stored before the game loads, so the title's first visit already reads it.
    Launch({{"gameLaunchCountData", c.stored}});
    EXPECT_EQ(LogHas("Review Requested!"), c.requested);
    EXPECT_TRUE(LogHas("Game Launch Count: " + std::to_string(c.counted)));
    EXPECT_EQ(Store().GetInt("gameLaunchCountData"), c.counted);
  }
}

using OptionsTest = ScreensTest;

// Each sub-menu opens from the options and closes back to them, by pointer and by keys.
TEST_F(OptionsTest, EverySubMenuOpensAndClosesByPointerAndByKeys) {
  struct SubMenu {
    const char* entry;
    TitleScreenStates state;
    Strings buttons;
  };
  // The rows must follow the order of the options menu, since the key walk below goes down once
  // per row and expects to land on the next one.
  const SubMenu subMenus[] = {
      {"OptionsScreenButtonSound",
       TitleScreenStates::onOptionsSubSound,
       {"OptionsScreenSubMenuButton_Sound_On", "OptionsScreenSubMenuButton_Sound_Off",
        "OptionsSubMenuBackButton"}},
      {"OptionsScreenButtonLanguage",
       TitleScreenStates::onOptionsSubLanguage,
       {"OptionsScreenSubMenuButton_Loc_en", "OptionsScreenSubMenuButton_Loc_es",
        "OptionsSubMenuBackButton"}},
      {"OptionsScreenButtonResetGame",
       TitleScreenStates::onOptionsSubReset,
       {"OptionsScreenSubMenuButton_Reset_Yes", "OptionsScreenSubMenuButton_Reset_No",
        "OptionsSubMenuBackButton"}},
      {"OptionsScreenButtonCredits",
       TitleScreenStates::onOptionsSubCredits,
       {"OptionsSubMenuBackButton"}},
  };
  LaunchToTitle();
  Press("TitleScreenButtonOptions");
  ASSERT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
  EXPECT_EQ(Selected(), "") << "opened by pointer: nothing selected";
  EXPECT_EQ(Buttons(), kOptionsMenu);
  for (const SubMenu& subMenu : subMenus) {
    SCOPED_TRACE(subMenu.entry);
    Press(subMenu.entry);
    EXPECT_EQ(TitleState(), subMenu.state);
    EXPECT_EQ(Buttons(), subMenu.buttons);
    Press("OptionsSubMenuBackButton");
    EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
    EXPECT_EQ(Buttons(), kOptionsMenu);
  }
  // The same with keys: down from nothing chooses the first entry, then each one in turn (the
  // threat marks entry is a switch, with no sub-menu).
  Key(GameKey::Down);
  for (const SubMenu& subMenu : subMenus) {
    SCOPED_TRACE(std::string("keys: ") + subMenu.entry);
    // After the language row one step down lands on the threat marks entry, so a second step is
    // needed to reach the reset entry.
    if (Selected() == "OptionsScreenButtonThreats") Key(GameKey::Down);
    EXPECT_EQ(Selected(), subMenu.entry);
    Key(GameKey::Confirm);
    EXPECT_EQ(TitleState(), subMenu.state);
    Key(GameKey::Back);
    EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
    EXPECT_EQ(Selected(), subMenu.entry) << "back by key returns to its entry";
    Key(GameKey::Down);
  }
  // The walk's last step went down from the credits and came straight to the sound entry, passing
  // over the back button.
  EXPECT_EQ(Selected(), "OptionsScreenButtonSound") << "down from the last entry wraps round";
  Key(GameKey::Back);
  EXPECT_EQ(TitleState(), TitleScreenStates::onTitleScreen);
  EXPECT_EQ(Selected(), "TitleScreenButtonOptions");
  Key(GameKey::Confirm);
  EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
  EXPECT_EQ(Selected(), "OptionsScreenButtonSound") << "opened by key: the first entry chosen";
}

TEST_F(OptionsTest, CreditsNameTheTeamAndEveryLibraryWithItsLicence) {
  LaunchToTitle();
  Press("TitleScreenButtonOptions");
  Press("OptionsScreenButtonCredits");
  EXPECT_EQ(Selected(), "") << "nothing to choose in the credits";
  // The marker shows which choice is in force, and the credits offer none.
  EXPECT_FALSE(skarnwell::FindObjectAnywhere(Engine(), "OptionsScreenSubMenuSelectedIndicator")
                   ->ActiveSelf());
  std::string credits;
  // The names may be spread over several text widgets, so all visible texts are joined. The line
  // break keeps the end of one text and the start of the next from forming a name between them.
  for (const std::string& text : Texts()) credits += text + "\n";
  for (const char* name :
       {"the Skarnwell developers", "SDL2_ttf", "SDL2_image", "SDL2_mixer", "zlib licence",
        "DejaVu", "nlohmann-json", "MIT licence", "FreeType", "libpng"}) {
    EXPECT_NE(credits.find(name), std::string::npos) << name << " in\n" << credits;
  }
}

TEST_F(OptionsTest, SoundOffSilencesMusicAndEffectsAndSurvivesARestart) {
  LaunchToTitle();
  Press("TitleScreenButtonOptions");
  Press("OptionsScreenButtonSound");
  Press("OptionsScreenSubMenuButton_Sound_Off");
  // The stored value counts the other way from what one may expect: 1 is sound off, 0 is sound on.
  EXPECT_EQ(Store().GetInt("SoundData"), 1);
  // Listening starts after the press that turned the sound off, so a sound made by that press does
  // not count.
  ListenFromNow();
  Press("OptionsSubMenuBackButton");
  Press("OptionsBackButton");
  Press("TitleScreenButtonGameStart");
  ASSERT_EQ(Scene(), "LevelSelectionScreen");
  EXPECT_EQ(Heard(platform::AudioCategory::Effect), Strings{}) << "no button sounds";
  EXPECT_EQ(Heard(platform::AudioCategory::Music), Strings{});

  NewRun();
  LaunchToTitle();
  EXPECT_EQ(Store().GetInt("SoundData"), 1) << "kept across runs";
  EXPECT_EQ(Heard(platform::AudioCategory::Music), Strings{}) << "the title plays no music";
  Press("TitleScreenButtonOptions");
  Press("OptionsScreenButtonSound");
  ListenFromNow();
  Press("OptionsScreenSubMenuButton_Sound_On");
  EXPECT_EQ(Store().GetInt("SoundData"), 0);
  const Strings music = Heard(platform::AudioCategory::Music);
  // Stops here when nothing played, as front() on an empty vector is undefined.
  ASSERT_FALSE(music.empty()) << "the menu music starts again";
  EXPECT_EQ(music.front(), "Skarnwell_MainMenus");
}

TEST_F(OptionsTest, TheSoundMarkerSitsOnTheStoredChoice) {
  // The stored value doubles as the index into the names below: 0 is on, 1 is off.
  for (int stored : {0, 1}) {
    NewRun(false);
    LaunchToTitle({{"SoundData", stored}});
    Press("TitleScreenButtonOptions");
    // The options were opened by pointer with nothing selected, so one step down chooses the first
    // entry, the sound, and the confirm opens its sub-menu.
    Key(GameKey::Down);
    Key(GameKey::Confirm);
    const char* names[] = {"OptionsScreenSubMenuButton_Sound_On",
                           "OptionsScreenSubMenuButton_Sound_Off"};
    EXPECT_EQ(Selected(), names[stored]) << "opened by key: the stored choice is chosen";
    auto* marker = skarnwell::FindObjectAnywhere(Engine(), "OptionsScreenSubMenuSelectedIndicator");
    auto* choice = skarnwell::FindObjectAnywhere(Engine(), names[stored]);
    // Checked before the places are compared, because a hidden marker could match by where it was
    // last left.
    ASSERT_TRUE(marker->ActiveInHierarchy());
    EXPECT_EQ(Place(*marker), Place(*choice));
  }
}

TEST_F(OptionsTest, SpanishChosenShowsEveryScreenInSpanishAndIsKept) {
  // Must come before the launch, which hands the levels to the game. The fixture keeps them, so
  // the second run below uses them too.
  UseLevels(test_support::GameLevelsThrough(3));  // levels 4 on say they are still to be made
  LaunchToTitle();
  Press("TitleScreenButtonOptions");
  Press("OptionsScreenButtonLanguage");
  Press("OptionsScreenSubMenuButton_Loc_es");
  EXPECT_EQ(Store().GetInt("LocData"), 1);
  // The sub-menu that is still open changes its language at once, without being reopened.
  EXPECT_TRUE(Shows("Idioma"));
  Press("OptionsSubMenuBackButton");
  EXPECT_TRUE(Shows("Opciones"));
  Press("OptionsBackButton");
  EXPECT_TRUE(Shows("Empezar"));
  Press("TitleScreenButtonGameStart");
  EXPECT_TRUE(Shows("Zona 1: La ciénaga de la luna"));
  EXPECT_TRUE(Shows("Aún por hacer"));

  NewRun();
  LaunchToTitle();
  EXPECT_EQ(Engine().Strings().SelectedLocale(), 1) << "the next run starts in Spanish";
  EXPECT_TRUE(Shows("Empezar"));
}

TEST_F(OptionsTest, ResetWithYesForgetsEverythingAndWithNoKeepsIt) {
  const std::vector<std::pair<std::string, int>> progress{
      {"LevelFinishedData_1", 1}, {"LevelTurnsData_1", 7}, {"SoundData", 0}, {"LocData", 1}};
  // No, by pointer: nothing changes.
  LaunchToTitle(progress);
  Press("TitleScreenButtonOptions");
  Press("OptionsScreenButtonResetGame");
  EXPECT_EQ(Selected(), "") << "by pointer nothing is preselected";
  Press("OptionsScreenSubMenuButton_Reset_No");
  EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
  EXPECT_EQ(Store().GetInt("LevelFinishedData_1"), 1);
  EXPECT_EQ(Store().GetInt("LocData"), 1);

  // Yes, by keys: the no is preselected, so the player moves to the yes first.
  for (int down = 0; down < 4; ++down) Key(GameKey::Down);
  ASSERT_EQ(Selected(), "OptionsScreenButtonResetGame");
  Key(GameKey::Confirm);
  EXPECT_EQ(Selected(), "OptionsScreenSubMenuButton_Reset_No");
  Key(GameKey::Left);
  ASSERT_EQ(Selected(), "OptionsScreenSubMenuButton_Reset_Yes");
  Key(GameKey::Confirm);
  // No leads back to the options, as checked above, while yes goes all the way to the title.
  EXPECT_EQ(TitleState(), TitleScreenStates::onTitleScreen) << "a reset closes the options";
  EXPECT_EQ(Selected(), "TitleScreenButtonGameStart");
  EXPECT_EQ(Store().GetInt("LevelFinishedData_1"), 0);
  EXPECT_EQ(Store().GetInt("LevelTurnsData_1"), 0);
  EXPECT_EQ(Store().GetInt("LocData"), 0);
  EXPECT_EQ(Engine().Strings().SelectedLocale(), 0) << "back to English";
  EXPECT_TRUE(Shows("Start game"));
  // A value of 0 could also be a stored zero; only HasKey shows that the key itself is gone.
  EXPECT_FALSE(Store().HasKey("gameLaunchCountData")) << "the launch count goes too";
  EXPECT_EQ(Buttons(), kTitleMenu);
}

// The threat marks switch: off at first, each press saves the other choice and says it, in
// either language, and a new run finds it as it was left.
TEST_F(OptionsTest, ThreatMarksSwitchSavesAndSaysTheChoice) {
  LaunchToTitle();
  Press("TitleScreenButtonOptions");
  EXPECT_TRUE(Shows("Threats: when held"));
  // 0 shows the marks only when held, 1 shows them at all times.
  EXPECT_EQ(Store().GetInt("ThreatMarksData"), 0);
  Press("OptionsScreenButtonThreats");
  EXPECT_EQ(Store().GetInt("ThreatMarksData"), 1);
  EXPECT_TRUE(Shows("Threats: always"));
  EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen) << "a switch opens no sub-menu";
  Press("OptionsScreenButtonThreats");
  EXPECT_EQ(Store().GetInt("ThreatMarksData"), 0);
  EXPECT_TRUE(Shows("Threats: when held"));
  // A third press leaves the switch at 1, so that the new run has to read the saved choice and
  // cannot pass with the default.
  Press("OptionsScreenButtonThreats");

  NewRun();
  // The language is added to the store carried over from the first run, which still holds the
  // threat marks choice.
  LaunchToTitle({{"LocData", 1}});
  Press("TitleScreenButtonOptions");
  EXPECT_TRUE(Shows("Amenazas: siempre")) << "kept across runs, in Spanish";
}

// A hand-edited save: an unknown language leaves the game in the language it starts with.
TEST_F(OptionsTest, ALanguageIndexOutOfRangeKeepsEnglishAndMarksIt) {
  // The languages are 0 and 1, so 2 is the first index past the end; -3 covers the other side.
  for (int stored : {-3, 2, 77}) {
    SCOPED_TRACE(stored);
    NewRun(false);
    LaunchToTitle({{"LocData", stored}});
    EXPECT_EQ(Engine().Strings().SelectedLocale(), 0);
    EXPECT_TRUE(Shows("Start game"));
    Press("TitleScreenButtonOptions");
    Press("OptionsScreenButtonLanguage");
    auto* marker = skarnwell::FindObjectAnywhere(Engine(), "OptionsScreenSubMenuSelectedIndicator");
    auto* english = skarnwell::FindObjectAnywhere(Engine(), "OptionsScreenSubMenuButton_Loc_en");
    ASSERT_TRUE(marker->ActiveInHierarchy()) << "the marker shows the language in use";
    EXPECT_EQ(Place(*marker), Place(*english));
  }
}

TEST_F(OptionsTest, CommandsDuringAMenuAnimationAreIgnored) {
  LaunchToTitle();
  // Sent directly, because Key would settle first and so let the animation finish between two
  // commands.
  skarnwell::KeyboardControls::HandleKey(Engine(), GameKey::Down);
  Engine().RunFrame();
  ASSERT_EQ(Selected(), "TitleScreenButtonOptions");
  // Closes the input gate within this call. No frame runs before the second confirm, so that one
  // meets a closed gate.
  skarnwell::KeyboardControls::HandleKey(Engine(), GameKey::Confirm);
  // The options open over 0.25 s with the gate closed: a second confirm then does nothing.
  skarnwell::KeyboardControls::HandleKey(Engine(), GameKey::Confirm);
  // Waits for the gate to open, so a command that was merely delayed would show in the state or
  // the selection below.
  Settle();
  EXPECT_EQ(TitleState(), TitleScreenStates::onOptionsScreen);
  EXPECT_EQ(Selected(), "OptionsScreenButtonSound");
}

}  // namespace
}  // namespace screens_test
