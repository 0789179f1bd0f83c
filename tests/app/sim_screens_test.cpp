#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/sim_runner.h"
#include "temp_folder.h"

namespace {

using sim_test::RunSimWith;
using sim_test::SimRun;
using Strings = std::vector<std::string>;

// Copies the array out of the line. `key` must be present, because operator[] on a const json
// object cannot add a missing one, and get throws if the value is not an array of strings.
Strings List(const nlohmann::json& line, const char* key) {
  return line[key].get<Strings>();
}

// Matches whole strings only, so a name that is merely the beginning of a listed one does not
// count.
bool Has(const Strings& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SimScreens, WithoutALevelFileTheGameStartsAtTheTitleAndPressesItsWidgets) {
  SimRun run = RunSimWith({}, "wait 6\npress TitleScreenButtonOptions\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The start plus one line for each of the two commands.
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0]["scene"], "TitleScreen");
  EXPECT_EQ(List(run.lines[0], "buttons"), Strings{"StartScreens"});
  EXPECT_EQ(List(run.lines[1], "buttons"),
            (Strings{"TitleScreenButtonGameStart", "TitleScreenButtonOptions"}));
  EXPECT_EQ(List(run.lines[1], "texts"), (Strings{"Start game", "Options"}));
  const Strings options = List(run.lines[2], "buttons");
  EXPECT_EQ(options.front(), "OptionsScreenButtonSound") << "drawn first, listed first";
  EXPECT_EQ(options.back(), "OptionsBackButton");
  EXPECT_TRUE(Has(List(run.lines[2], "texts"), "Credits"));
  EXPECT_FALSE(Has(options, "TitleScreenButtonOptions")) << "the title menu is put away";
}

TEST(SimScreens, PressingAnUnknownNameIsAClearErrorAndAHiddenOneDoesNothing) {
  SimRun unknown = RunSimWith({}, "wait 6\npress TitleScreenButtonNowhere\n");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.err,
            "<stdin>:2: press: no scene object named 'TitleScreenButtonNowhere' in TitleScreen\n");
  EXPECT_EQ(unknown.lines.size(), 2u);

  SimRun hidden = RunSimWith({}, "wait 6\npress OptionsScreenSubMenuButton_Sound_Off\n");
  ASSERT_EQ(hidden.exitCode, 0) << hidden.err;
  EXPECT_TRUE(hidden.Last()["saved"].empty()) << "the sound sub-menu is not open";
  EXPECT_EQ(List(hidden.Last(), "buttons"), List(hidden.lines[1], "buttons"));

  SimRun nameless = RunSimWith({}, "press\n");
  EXPECT_EQ(nameless.exitCode, 2);
  EXPECT_EQ(nameless.err, "<stdin>:1: press needs the name of a scene object\n");
}

TEST(SimScreens, SoundOffIsKeptInTheSaveFileAndTheNextRunIsSilent) {
  test_support::TempFolder folder("skarnwell-sim-screens");
  ASSERT_TRUE(folder.Made());
  const std::string save = (folder.Path() / "progress").string();
  // The two runs share nothing but the save path. The first switches sound off through the
  // options, and the second must find that choice in the file.
  SimRun first = RunSimWith({"--save", save},
                            "wait 6\npress TitleScreenButtonOptions\n"
                            "press OptionsScreenButtonSound\n"
                            "press OptionsScreenSubMenuButton_Sound_Off\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.Last()["saved"]["SoundData"], 1);

  SimRun second = RunSimWith({"--save", save},
                             "wait 6\npress TitleScreenButtonGameStart\n"
                             "press LevelSelectionBackButton\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.lines[2]["scene"], "LevelSelectionScreen");
  // Covers the start line too, so the stored setting has to be in force before the title makes its
  // first sound.
  for (const auto& line : second.lines) EXPECT_TRUE(line["sounds"].empty()) << line["cmd"];
  EXPECT_EQ(second.lines[0]["saved"]["gameLaunchCountData"], 2) << "the second launch";
}

TEST(SimScreens, TheLevelSelectionShowsAPreparedSave) {
  // Level 1 is won in 7 turns and nothing else is recorded, which puts the edge between open and
  // closed levels right after level 2.
  SimRun run = RunSimWith({"--set", "LevelFinishedData_1=1", "--set", "LevelTurnsData_1=7"},
                          "wait 6\npress TitleScreenButtonGameStart\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Strings buttons = List(run.Last(), "buttons");
  EXPECT_TRUE(Has(buttons, "LevelSelectionButtonLevel01"));
  EXPECT_TRUE(Has(buttons, "LevelSelectionButtonLevel02"));
  EXPECT_FALSE(Has(buttons, "LevelSelectionButtonLevel03")) << "level 2 is not won yet";
  EXPECT_FALSE(Has(buttons, "LevelSelectionTabArea1")) << "the shown area's tab is lit";
  // The 07 is the turn count set above, written with two digits.
  EXPECT_TRUE(Has(List(run.Last(), "texts"), "07 / 08"));
  EXPECT_TRUE(Has(run.Last()["log"].get<Strings>(), "Total Levels Finished:1"));
}

// From the title into a level; from a won level back to the level selection, which reopens on
// it, and on to the next one.
TEST(SimScreens, TheRoadFromTheTitleIntoALevelAndFromAWinOnToTheNext) {
  // Nothing is set beforehand, so this also shows that level 1 can be entered without any
  // progress.
  SimRun title = RunSimWith({},
                            "wait 6\npress TitleScreenButtonGameStart\n"
                            "press LevelSelectionButtonLevel01\n");
  ASSERT_EQ(title.exitCode, 0) << title.err;
  EXPECT_EQ(title.Last()["scene"], "Area1Level1");
  EXPECT_EQ(title.Last()["state"], "OnInterstitialState") << "level 1 opens on its story";
  EXPECT_EQ(title.Last()["saved"]["LevelSelectionRecordData"], 1);

  // The corridor as level 2, whose tutorial is closed first.
  const test_support::TempFolder folder("sim-road");
  std::ifstream corridor(sim_test::kFixtures + "corridor.lvl");
  std::string text((std::istreambuf_iterator<char>(corridor)), std::istreambuf_iterator<char>());
  // Both strings are 7 characters long, so only the digit changes. The fixture must contain "level
  // 3": otherwise find returns npos and replace throws.
  text.replace(text.find("level 3"), 7, "level 2");
  const std::string level2 = folder.Write("corridor2.lvl", text).string();
  SimRun won = sim_test::RunScript(level2,
                                   "key confirm\nswipe right\nswipe right\nswipe right\n"
                                   "swipe right\nmenu\nkey right\nkey confirm\n",
                                   {"--set", "LevelFinishedData_1=1"});
  // Line numbers from here on: 1 closes the tutorial, 2 to 5 are the four swipes, 6 is `menu`, and
  // 7 and 8 choose and open the next level.
  ASSERT_EQ(won.exitCode, 0) << won.err;
  ASSERT_EQ(won.lines[1]["state"], "OnHoldState") << "the tutorial closed";
  ASSERT_EQ(won.lines[5]["state"], "OnGoalState") << "the corridor is won in four steps";
  const auto& selection = won.lines[6];
  EXPECT_EQ(selection["scene"], "LevelSelectionScreen");
  EXPECT_TRUE(Has(List(selection, "buttons"), "LevelSelectionButtonLevel03")) << "level 3 opened";
  EXPECT_EQ(selection["saved"]["LevelSelectionRecordData"], 0) << "the record steered this visit";
  EXPECT_EQ(won.Last()["scene"], "Area1Level3") << "right of level 2, the level won, is level 3";
}

}  // namespace
