/*
 * Checks the two parsers behind `sim` by calling them directly, without starting a game:
 * ParseSimLine turns one script line into a command, and ParseSimOptions turns the arguments into
 * options. Both return a value that tests false when there is no result and explain a refusal
 * through `error`. A script line has a third outcome, no command and no error, which marks a line
 * to skip. The refusal tests look for a part of the message, so the text around it may change.
 */
#include "app/sim_script.h"

#include <gtest/gtest.h>

#include "app/sim_options.h"

namespace {

using skarnwell::ParseSimLine;
using skarnwell::SimCommand;

TEST(SimScript, ReadsEveryKindOfLine) {
  std::string error;
  // Extra blanks and the trailing comment are dropped, and `text` keeps the tidied command, "tap
  // C05".
  auto tap = ParseSimLine("  tap   C05   # the enemy", error);
  ASSERT_TRUE(tap) << error;
  EXPECT_EQ(tap->kind, SimCommand::Kind::Tap);
  EXPECT_EQ(tap->cell, skarnwell::MovePositionsList::MovePointC05);
  EXPECT_EQ(tap->text, "tap C05");

  auto wait = ParseSimLine("wait 2.5", error);
  ASSERT_TRUE(wait);
  EXPECT_DOUBLE_EQ(wait->seconds, 2.5);

  // std::getline leaves the \r of a Windows line ending on the line, so the parser has to drop it
  // or "confirm" would not be recognised.
  auto key = ParseSimLine("key confirm\r", error);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->key, SimCommand::KeyName::Confirm);

  auto swipe = ParseSimLine("swipe left", error);
  ASSERT_TRUE(swipe);
  EXPECT_EQ(swipe->direction, SimCommand::Direction::Left);

  auto pick = ParseSimLine("pick 4", error);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->number, 4);

  // `hold` takes either a cell or the word `threats`. Both fill the same `cell` field, with
  // MovePointDefault standing for "no cell".
  auto holdCell = ParseSimLine("hold C02", error);
  ASSERT_TRUE(holdCell) << error;
  EXPECT_EQ(holdCell->kind, SimCommand::Kind::Hold);
  EXPECT_EQ(holdCell->cell, skarnwell::MovePositionsList::MovePointC02);
  auto holdKey = ParseSimLine("hold threats", error);
  ASSERT_TRUE(holdKey) << error;
  EXPECT_EQ(holdKey->cell, skarnwell::MovePositionsList::MovePointDefault) << "the key, no cell";

  // For these commands without an argument only acceptance is checked, not which kind each one
  // becomes.
  for (const char* plain : {"leave", "skills", "close-skills", "cancel", "undo", "pause", "resume",
                            "replay", "menu", "next", "tutorial", "release"}) {
    auto command = ParseSimLine(plain, error);
    EXPECT_TRUE(command) << plain << ": " << error;
  }
}

// The empty `error` is what tells a skipped line from a bad one, since both return no command.
TEST(SimScript, BlankAndCommentLinesAreSkippedWithoutError) {
  std::string error;
  for (const char* line : {"", "   ", "# only a comment", "\t# indented"}) {
    EXPECT_FALSE(ParseSimLine(line, error));
    EXPECT_TRUE(error.empty()) << line;
  }
}

TEST(SimScript, BadLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The cases sit at the edges of the rules: cell names are case-sensitive (`c05`), a missing
  // argument is quoted as '', and 5 is one past the last skill button. `1e9` is a readable number
  // but above 3600, while `nan` compares false with both limits, so a test for "too small or too
  // large" alone would let it pass.
  for (const Case& c : {
           Case{"jump", "unknown command 'jump'"},
           Case{"swipe", "swipe needs up, down, left or right"},
           Case{"swipe north", "swipe needs up, down, left or right"},
           Case{"tap Z99", "tap needs a cell from A00 to E08, not 'Z99'"},
           Case{"tap", "tap needs a cell from A00 to E08, not ''"},
           Case{"click c05", "click needs a cell from A00 to E08, not 'c05'"},
           Case{"pick 5", "pick needs a skill button number from 1 to 4"},
           Case{"wait -1", "wait needs a number of seconds from 0 to 3600"},
           Case{"wait 1e9", "wait needs a number of seconds from 0 to 3600"},
           Case{"wait nan", "wait needs a number of seconds from 0 to 3600"},
           Case{"key jump",
                "key needs up, down, left, right, confirm, back, undo, pause or skills"},
           Case{"undo now", "undo takes no argument"},
           Case{"hold", "hold needs a cell from A00 to E08 or threats, not ''"},
           Case{"hold Tab", "hold needs a cell from A00 to E08 or threats, not 'Tab'"},
           Case{"release C02", "release takes no argument"},
           Case{"tap C05 C06", "(one argument only)"},
       }) {
    // Fresh for each case, so a message left by the one before cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ParseSimLine(c.line, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

TEST(SimOptions, ReadsLevelSaveSetsAndCommands) {
  std::string error;
  auto options =
      skarnwell::ParseSimOptions({"level.lvl", "--save", "p", "--set", "LevelFinishedData_5=1",
                                  "--set", "SoundData=-1", "--commands", "c.txt"},
                                 error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->levelFile, "level.lvl");
  EXPECT_EQ(options->saveFile, "p");
  EXPECT_EQ(options->commandsFile, "c.txt");
  // The pairs keep the order of the command line, so index 1 is the second `--set`. Its value also
  // shows that a minus sign is accepted.
  ASSERT_EQ(options->storeSets.size(), 2u);
  EXPECT_EQ(options->storeSets[1], (std::pair<std::string, int>{"SoundData", -1}));
}

TEST(SimOptions, NoLevelFileMeansTheWholeGame) {
  std::string error;
  // `--set` does not depend on a level file: the pair is stored although `levelFile` stays empty.
  const auto options = skarnwell::ParseSimOptions({"--set", "LocData=1"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->levelFile.empty());
  EXPECT_EQ(options->storeSets.size(), 1u);
}

TEST(SimOptions, RefusesBadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // A value is missing when its option is the last argument. 99999999999 exceeds the 32-bit
  // maximum of 2147483647, and `1x` must not be read as 1. In the last case the hex escape ends at
  // '=', so the key is K followed by the byte 0xFF, which the message must show as the readable
  // text \xFF.
  for (const Case& c : {
           Case{{"a.lvl", "b.lvl"}, "unexpected argument 'b.lvl'"},
           Case{{"a.lvl", "--save"}, "--save: missing value"},
           Case{{"a.lvl", "--levels"}, "--levels: missing value"},
           Case{{"a.lvl", "--set", "SoundData"}, "expected KEY=VALUE"},
           Case{{"a.lvl", "--set", "Sound Data=1"}, "is not a valid key"},
           Case{{"a.lvl", "--set", "SoundData=99999999999"}, "is not a 32-bit integer"},
           Case{{"a.lvl", "--set", "SoundData=1x"}, "is not a 32-bit integer"},
           Case{{"a.lvl", "--fast"}, "unknown option '--fast'"},
           Case{{"a.lvl", "--set", "K\xff=1"}, "'K\\xFF' is not a valid key"},
       }) {
    std::string error;
    EXPECT_FALSE(skarnwell::ParseSimOptions(c.args, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
