/*
 * Checks the level reader from both ends: broken level text must give the exact messages,
 * positions and order expected, and sound fixture files must give the expected values. The error
 * cases are rows of a table: Edited makes one change to the shared kBase text, ParseLevelFile
 * reads it, and Described turns the errors into lines that are compared whole. Later tests go
 * through LoadLevelFile to cover real files and paths that cannot be read as a level, and the last
 * ones pin the names and numbers of cells, facings and enemy kinds. The tests share only constant
 * strings, so they can run in any order.
 */
#include "rules/level_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace skarnwell {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using MP = MovePositionsList;

// Ends in a slash, so a file name can be added directly; on its own it names the folder, which
// UnreadableFilesSayWhy uses as a path that is not a file.
const std::string kFixtures = SKARNWELL_TEST_DATA_DIR "/scenes/fixtures/";

// Every error is printed under the fixed name bad.lvl, whatever was really read. That is why the
// LoadLevelFile tests below also expect "bad.lvl: cannot read: ..." and not the path they passed.
std::vector<std::string> Described(const std::vector<LevelError>& errors) {
  std::vector<std::string> lines;
  for (const LevelError& error : errors) lines.push_back(error.Describe("bad.lvl"));
  return lines;
}

// The level the error table edits. Line numbers matter: the expected messages quote them.
const std::string kBase =
    "level 3\n"                                  // 1
    "defeat 1\n"                                 // 2
    "goal C04\n"                                 // 3
    "treasure B02\n"                             // 4
    "hero C00 facingRight\n"                     // 5
    "board\n"                                    // 6
    "A  .  .  .  .  .  .  .  .  .\n"             // 7
    "\n"                                         // 8
    "B  .  .  o  .  .  .  .  .  .\n"             // 9
    "         |\n"                               // 10
    "C  o--o--o--X==o  .  .  .  .\n"             // 11
    "   |  !\n"                                  // 12
    "D  o--o  .  .  .  .  .  .  .\n"             // 13
    "\n"                                         // 14
    "E  .  .  .  .  .  .  .  .  .\n"             // 15
    "end\n"                                      // 16
    "enemy enemyStatic C03 facingLeft energy\n"  // 17
    "source D01\n";                              // 18

// One row of the error table: a single edit of kBase and the full list of messages it must cause,
// in order.
struct BadFile {
  const char* what;
  std::string find;  // replaced once in kBase; empty: `replace` is appended
  std::string replace;
  std::vector<std::string> errors;
};

std::string Edited(const BadFile& bad) {
  std::string text = kBase;
  if (bad.find.empty()) return text + bad.replace;
  const std::size_t at = text.find(bad.find);
  // A `find` text that has gone stale after a change to kBase is reported here by name. The check
  // does not stop the test: the unedited base is returned and the comparison of messages then runs
  // on it.
  EXPECT_NE(at, std::string::npos) << bad.what << ": '" << bad.find << "' not in the base";
  if (at != std::string::npos) text.replace(at, bad.find.size(), bad.replace);
  return text;
}

// GoogleTest finds this function through the namespace of BadFile, so it must stay beside the
// type. It keeps the printed parameter down to the short description.
void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.what;
}

// "two enemies" -> "TwoEnemies", so a failing case names itself.
std::string CaseName(const ::testing::TestParamInfo<BadFile>& info) {
  // GoogleTest wants parameter names that are not empty, are unique within one instantiation and
  // hold no spaces or punctuation. Two rows of a table whose descriptions differ only in
  // punctuation or in the case of letters that start a word would therefore clash.
  std::string name;
  // Starts true so that the first letter is raised too; leading punctuation only sets it again, so
  // "'end' alone" becomes "EndAlone".
  bool upper = true;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // The cast matters because isalnum and toupper are undefined for negative values, which a
    // plain char can hold.
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      upper = true;
    } else {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    }
  }
  return name;
}

// Needs no state of its own; it only ties the BadFile rows of the five tables below to the one
// test body.
class LevelFileErrorTest : public ::testing::TestWithParam<BadFile> {};

// The error table rests on this: if kBase had an error of its own, it would show up in the rows
// beside the one each of them expects.
TEST(LevelFileErrorBase, IsValid) {
  EXPECT_THAT(Described(ParseLevelFile(kBase, "bad.lvl").errors), IsEmpty());
}

// The match covers the number and order of the messages as well as their text, so a second message
// that merely follows from the first mistake fails the row.
TEST_P(LevelFileErrorTest, ReportsExactlyThisError) {
  const BadFile& bad = GetParam();
  EXPECT_THAT(Described(ParseLevelFile(Edited(bad), "bad.lvl").errors),
              ElementsAreArray(bad.errors))
      << bad.what;
}

// The start of the message for a wrong number of board lines; the rows add the count that was
// found, such as "8" or "0".
const std::string kBoardNeedsNine =
    "the board needs exactly nine lines between 'board' and 'end' (rows A to E, each but E "
    "followed by a connection line), found ";

// Mistakes in single words. Columns count from 1 and point at the offending word: in "costs 1 1 1
// 4" the 4 is at column 13. A line that is given but wrong still counts as given, so "hero C00"
// brings no extra message about a missing hero line. Numbers are quoted as written, even one too
// large for an int.
INSTANTIATE_TEST_SUITE_P(
    LevelWords, LevelFileErrorTest,
    ::testing::Values(
        BadFile{"unknown word", "source D01", "sorce D01", {"bad.lvl:18:1: unknown word 'sorce'"}},
        BadFile{"header twice",
                "goal C04\n",
                "goal C04\ngoal C04\n",
                {"bad.lvl:4:1: 'goal' is already given on line 3"}},
        BadFile{"too few words",
                "hero C00 facingRight",
                "hero C00",
                {"bad.lvl:5:1: 'hero' takes a cell and a facing (hero B01 facingRight)"}},
        BadFile{"extra word",
                "goal C04",
                "goal C04 now",
                {"bad.lvl:3:10: unexpected 'now': 'goal' takes a cell (goal C07)"}},
        BadFile{"not a number",
                "level 3",
                "level three",
                {"bad.lvl:1:7: 'three' is not a whole number"}},
        BadFile{"level number too big",
                "level 3",
                "level 51",
                {"bad.lvl:1:7: the level number must be 0 to 50, not 51"}},
        BadFile{"number past the int range",
                "level 3",
                "level 99999999999999999999",
                {"bad.lvl:1:7: the level number must be 0 to 50, not 99999999999999999999"}},
        BadFile{"energy too high",
                "",
                "energy 4\n",
                {"bad.lvl:19:8: the starting energy must be 0 to 3, not 4"}},
        BadFile{"skill cost too high",
                "",
                "costs 1 1 1 4\n",
                {"bad.lvl:19:13: a skill cost must be 0 to 3, not 4"}},
        BadFile{"bad facing",
                "hero C00 facingRight",
                "hero C00 right",
                {"bad.lvl:5:10: 'right' is not a facing: facingUp, facingDown, facingLeft or "
                 "facingRight"}},
        BadFile{"unprintable bytes are escaped",
                "source D01",
                "source \x01\xff",
                {"bad.lvl:18:8: '\\x01\\xff' is not a cell (A00 to E08)"}},
        BadFile{"'end' alone", "", "end\n", {"bad.lvl:19:1: 'end' without 'board'"}}),
    CaseName);

// Cells that do not exist, are not drawn on the board, or are already taken. Where two things
// share a cell, the error stands on the later line and quotes the earlier one. The row with the
// hero on a fire wall tile also changes the enemy's kind, since a tile without an
// enemyStatic_FireWall would add a second error.
INSTANTIATE_TEST_SUITE_P(
    LevelCells, LevelFileErrorTest,
    ::testing::Values(
        BadFile{"off the board",
                "goal C04",
                "goal C09",
                {"bad.lvl:3:6: 'C09' is not a cell (A00 to E08)"}},
        BadFile{"not part of the level",
                "goal C04",
                "goal C05",
                {"bad.lvl:3:6: C05 is not part of the level (it is '.' on the board)"}},
        BadFile{"enemy on the hero",
                "enemy enemyStatic C03",
                "enemy enemyStatic C00",
                {"bad.lvl:17:19: an enemy may not share C00 with the hero (line 5)"}},
        BadFile{"two enemies",
                "",
                "enemy enemyStatic C03 facingUp\n",
                {"bad.lvl:19:19: an enemy may not share C03 with an enemy (line 17)"}},
        BadFile{"goal and treasure",
                "treasure B02",
                "treasure C04",
                {"bad.lvl:4:10: the treasure may not share C04 with the goal (line 3)"}},
        BadFile{"source on the goal",
                "source D01",
                "source C04",
                {"bad.lvl:18:8: an energy source may not share C04 with the goal (line 3)"}},
        BadFile{"hero on a fire wall tile",
                "enemyStatic C03 facingLeft energy\nsource D01\n",
                "enemyStatic_FireWall C03 facingLeft energy\nsource D01\nfirewall C00\n",
                {"bad.lvl:19:10: a fire wall tile may not share C00 with the hero (line 5)"}},
        BadFile{"fire wall tile without its enemy",
                "",
                "firewall D00\n",
                {"bad.lvl:19:1: fire wall tile without an enemyStatic_FireWall to light it"}}),
    CaseName);

// Mistakes in the drawing. Cell n of a row stands at column 4 + 3 * n, so column 10 is cell 02 and
// the last cell, 08, is at column 28. The two characters after a cell are its connection to the
// right, and a connection down stands in the column of its cell. Errors about the block as a whole
// point at the 'board' line. The wrong 'O' at B02 gives one message only, although the treasure
// and a connection also use that cell.
INSTANTIATE_TEST_SUITE_P(
    LevelBoard, LevelFileErrorTest,
    ::testing::Values(
        BadFile{"eight lines",
                "D  o--o  .  .  .  .  .  .  .\n\n",
                "D  o--o  .  .  .  .  .  .  .\n",
                {"bad.lvl:6:1: " + kBoardNeedsNine + "8"}},
        BadFile{"no 'end'", "end\n", "", {"bad.lvl:6:1: 'board' without 'end'"}},
        BadFile{"board twice",
                "",
                "board\nend\n",
                {"bad.lvl:19:1: 'board' is already given on line 6",
                 "bad.lvl:19:1: " + kBoardNeedsNine + "0"}},
        BadFile{"wrong row letter",
                "B  .  .  o",
                "b  .  .  o",
                {"bad.lvl:9:1: expected the row letter 'B', found 'b'"}},
        BadFile{"wrong cell character",
                "B  .  .  o",
                "B  .  .  O",
                {"bad.lvl:9:10: 'O' is not a cell: use '.' (not in the level), 'o' or 'X' "
                 "(obstacle)"}},
        BadFile{"short row",
                "E  .  .  .  .  .  .  .  .  .",
                "E  .  .",
                {"bad.lvl:15:8: row E has only 2 cells: draw all nine ('.' for a cell not in "
                 "the level)"}},
        BadFile{"text past the board",
                "E  .  .  .  .  .  .  .  .  .",
                "E  .  .  .  .  .  .  .  .  .  x",
                {"bad.lvl:15:31: text after the board's last column (28)"}},
        BadFile{"tab", "E  .", "E\t .", {"bad.lvl:15:2: tab in the board: draw it with spaces"}},
        BadFile{"wrong connection",
                "C  o--o--o",
                "C  o--o-+o",
                {"bad.lvl:11:8: '-+' is not a connection: use '--', '==' (obstacle) or two "
                 "spaces"}},
        BadFile{"connection down off its column",
                "   |  !\n",
                "    | !\n",
                {"bad.lvl:12:5: '|' does not belong here: connections down stand under the "
                 "cells"}},
        BadFile{"connection to a cell not in the level",
                "D  o--o  .",
                "D  o--o--.",
                {"bad.lvl:13:8: the connection D01-D02 touches D02, which is not part of the "
                 "level"}},
        BadFile{"connection down to a cell not in the level",
                "         |\n",
                "            |\n",
                {"bad.lvl:10:13: the connection B03-C03 touches B03, which is not part of the "
                 "level"}}),
    CaseName);

// Mistakes on enemy lines. In kBase the kind starts at column 7, the cell at 19, the facing at 23
// and the options at 34, so a name after "name " is at 39. Names of the Enemy02 pattern are
// refused even here, where the level has a single enemy. The defeat count can only be judged
// against the enemies further down, yet its error points back to the defeat line.
INSTANTIATE_TEST_SUITE_P(
    LevelEnemies, LevelFileErrorTest,
    ::testing::Values(
        BadFile{"unknown kind",
                "enemyStatic C03",
                "enemyStatik C03",
                {"bad.lvl:17:7: 'enemyStatik' is not an enemy kind (see docs/levels.md)"}},
        BadFile{"unknown option",
                "facingLeft energy",
                "facingLeft energetic",
                {"bad.lvl:17:34: unexpected 'energetic' (an enemy line may end in: energy, "
                 "shoots DIRECTION, name NAME)"}},
        BadFile{"defeat above the enemies",
                "defeat 1",
                "defeat 2",
                {"bad.lvl:2:8: defeat asks for 2 enemies but the level has 1"}},
        BadFile{"moving shooter without a direction",
                "enemyStatic C03 facingLeft energy",
                "enemyMovingProyectile_Up C03 facingLeft",
                {"bad.lvl:17:7: a moving shooter needs 'shoots' and a direction (or 'shoots "
                 "None')"}},
        BadFile{"shoots on a kind that does not shoot",
                "facingLeft energy",
                "facingLeft shoots facingUp",
                {"bad.lvl:17:34: enemyStatic does not shoot"}},
        BadFile{"invalid name",
                "facingLeft energy",
                "facingLeft name 9lives",
                {"bad.lvl:17:39: '9lives' is not a valid name: up to 32 letters, digits and '_', "
                 "starting with a letter"}},
        BadFile{"name of a scene object",
                "facingLeft energy",
                "facingLeft name Hero",
                {"bad.lvl:17:39: 'Hero' is already the name of an object of the level scene"}},
        BadFile{"name kept for unnamed enemies",
                "facingLeft energy",
                "facingLeft name Enemy02",
                {"bad.lvl:17:39: 'Enemy02' is kept for enemies without a name (Enemy01, Enemy02 "
                 "... in file order)"}},
        BadFile{"name twice",
                "facingLeft energy",
                "facingLeft name Boss\nenemy enemyStatic D00 facingUp name Boss",
                {"bad.lvl:18:37: 'Boss' is already the name of the enemy on line 17"}}),
    CaseName);

// A portal id needs exactly two ends. A lone end is reported on its own line; a third end is
// reported where it appears, quoting the lines of the first two, and brings no further error.
INSTANTIATE_TEST_SUITE_P(
    LevelPortals, LevelFileErrorTest,
    ::testing::Values(
        BadFile{"unpaired",
                "",
                "portal 4 C01\n",
                {"bad.lvl:19:1: portal 4 has no partner: every portal id appears exactly twice"}},
        BadFile{"three ends",
                "",
                "portal 4 C01\nportal 4 C02\nportal 4 D00\n",
                {"bad.lvl:21:1: portal 4 already has two ends (lines 19 and 20)"}}),
    CaseName);

// An absent line has no position, so these errors all use 1:1 and come in a fixed order. Energy,
// costs, enemies, sources, portals and fire walls are not in the list, as a level may leave them
// out.
TEST(LevelFileErrors, MissingLinesAreReportedAtTheTop) {
  EXPECT_THAT(Described(ParseLevelFile("", "bad.lvl").errors),
              ElementsAre("bad.lvl:1:1: missing 'level' line (level 7)",
                          "bad.lvl:1:1: missing 'defeat' line (defeat 2)",
                          "bad.lvl:1:1: missing 'goal' line (goal C07)",
                          "bad.lvl:1:1: missing 'treasure' line (treasure B03)",
                          "bad.lvl:1:1: missing 'hero' line (hero B01 facingRight)",
                          "bad.lvl:1:1: missing 'board' block"));
}

// Reading goes on after an error, so one pass reports all three mistakes, sorted by line. The
// edits are made in another order than the lines to show that the order comes from the file.
TEST(LevelFileErrors, EveryErrorOfAFileInLineOrder) {
  BadFile bad{"several", "", "energy 9\n", {}};
  std::string text = Edited(bad);
  // Each replacement has the old text's length or stays within its line, so no line number moves.
  text.replace(text.find("goal C04"), 8, "goal Q04");
  text.replace(text.find("level 3"), 7, "level -1");
  EXPECT_THAT(Described(ParseLevelFile(text, "bad.lvl").errors),
              ElementsAre("bad.lvl:1:7: the level number must be 0 to 50, not -1",
                          "bad.lvl:3:6: 'Q04' is not a cell (A00 to E08)",
                          "bad.lvl:19:8: the starting energy must be 0 to 3, not 9"));
}

// The same level as kBase with a UTF-8 byte order mark in front and CRLF line ends. Neither may
// count as text, or columns and words would be off.
TEST(LevelFileErrors, WindowsLineEndsAndAByteOrderMarkReadTheSame) {
  std::string crlf = "\xEF\xBB\xBF";
  for (const char c : kBase) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const LevelFileResult result = ParseLevelFile(crlf, "bad.lvl");
  EXPECT_THAT(Described(result.errors), IsEmpty());
  // An empty error list alone would not show that the board was read, so one drawn cell is checked
  // too: C03 is the X of row C.
  EXPECT_TRUE(result.description.Cell(MP::MovePointC03).obstacle);
}

TEST(LevelFileErrors, LineZeroPrintsWithoutAPosition) {
  EXPECT_EQ((LevelError{0, 0, "cannot read: gone"}.Describe("x.lvl")), "x.lvl: cannot read: gone");
}

class LevelFileTest : public ::testing::Test {
 protected:
  // Reports unexpected errors without stopping the test, so the description is returned even then.
  // Tests that index into its lists therefore check the size with ASSERT first.
  static LevelDescription Load(const std::string& name) {
    const LevelFileResult result = LoadLevelFile(kFixtures + name);
    EXPECT_THAT(Described(result.errors), IsEmpty());
    return result.description;
  }
};

// Tied to the content of every_line.lvl. The four skill costs are all different, 0 to 3, so two
// fields filled in the wrong order would be noticed.
TEST_F(LevelFileTest, ReadsTheHeader) {
  const LevelDescription level = Load("every_line.lvl");
  EXPECT_EQ(level.levelNumber, 12);
  EXPECT_EQ(level.enemiesDefeatedGoal, 2);
  EXPECT_EQ(level.goalPosition, MP::MovePointE08);
  EXPECT_EQ(level.treasurePosition, MP::MovePointA00);
  EXPECT_EQ(level.startHeroPosition, MP::MovePointC00);
  EXPECT_EQ(level.heroFacingDirection, HeroFacingDirections::facingUp);
  EXPECT_EQ(level.heroSpecialSkillsEnergyPoints, 2);
  EXPECT_EQ(level.skill01EnergyPointsCost, 0);
  EXPECT_EQ(level.skill02EnergyPointsCost, 1);
  EXPECT_EQ(level.skill03EnergyPointsCost, 2);
  EXPECT_EQ(level.skill04EnergyPointsCost, 3);
  // The position kept is that of the cell word and not of the line's start: after "goal " the cell
  // begins at column 6. Adding a line above it in the fixture changes this number.
  EXPECT_EQ(level.goalAt.line, 4);
  EXPECT_EQ(level.goalAt.col, 6);
}

// Pins the values a level gets when it leaves out its energy and costs lines: no energy, and costs
// of 1, 1, 1 and 2. The fixture must go on leaving those lines out for this to test anything.
TEST_F(LevelFileTest, OptionalLinesTakeTheGameDefaults) {
  const LevelDescription level = Load("static_only.lvl");
  EXPECT_EQ(level.heroSpecialSkillsEnergyPoints, 0);
  EXPECT_EQ(level.skill01EnergyPointsCost, 1);
  EXPECT_EQ(level.skill02EnergyPointsCost, 1);
  EXPECT_EQ(level.skill03EnergyPointsCost, 1);
  EXPECT_EQ(level.skill04EnergyPointsCost, 2);
}

// `present` and `obstacle` are separate: an obstacle connection is still present. A connection is
// drawn once but can be asked for from either of its cells, and both must agree.
TEST_F(LevelFileTest, ReadsCellsAndConnections) {
  const LevelDescription level = Load("every_line.lvl");
  EXPECT_TRUE(level.Cell(MP::MovePointA00).active);
  EXPECT_FALSE(level.Cell(MP::MovePointA02).active);
  EXPECT_TRUE(level.Cell(MP::MovePointC02).obstacle);
  EXPECT_FALSE(level.Cell(MP::MovePointC01).obstacle);
  // C00==C01: an obstacle connection, seen from both cells.
  EXPECT_TRUE(level.ConnectionRight(MP::MovePointC00).present);
  EXPECT_TRUE(level.ConnectionRight(MP::MovePointC00).obstacle);
  EXPECT_TRUE(level.ConnectionLeft(MP::MovePointC01).obstacle);
  // A00 ! B00 down, and no connection from B00 to B01.
  EXPECT_TRUE(level.ConnectionUp(MP::MovePointB00).obstacle);
  EXPECT_TRUE(level.ConnectionDown(MP::MovePointA00).present);
  EXPECT_FALSE(level.ConnectionRight(MP::MovePointB00).present);
  EXPECT_TRUE(level.ConnectionDown(MP::MovePointA01).present);
  EXPECT_FALSE(level.ConnectionDown(MP::MovePointA01).obstacle);
  // The board's edges have no neighbours.
  EXPECT_FALSE(level.ConnectionUp(MP::MovePointA00).present);
  // E08 is the last cell of the last row, so a lookup to the right or down has to notice the edge
  // and not run on to another cell's entry.
  EXPECT_FALSE(level.ConnectionRight(MP::MovePointE08).present);
  EXPECT_FALSE(level.ConnectionDown(MP::MovePointE08).present);
}

// The order in the file decides the index, and the index decides the default name: the enemy at
// index 1 is the second one, Enemy02.
TEST_F(LevelFileTest, ReadsEnemiesInFileOrder) {
  const LevelDescription level = Load("every_line.lvl");
  // Must be an ASSERT, since the lines below index the list up to 4.
  ASSERT_EQ(level.enemies.size(), 5u);
  const LevelEnemy& shooter = level.enemies[1];
  EXPECT_EQ(shooter.enemyType, EnemyTypes::enemyMovingProyectile_Down);
  EXPECT_EQ(shooter.startEnemyPosition, MP::MovePointD02);
  EXPECT_EQ(shooter.enemyFacingDirection, EnemyFacingDirections::facingLeft);
  // This enemy faces left but shoots down, which shows that the two directions are read into
  // separate fields.
  EXPECT_EQ(shooter.shoots, EnemyFacingDirections::facingDown);
  EXPECT_TRUE(shooter.enemyEnergyPoint);
  EXPECT_EQ(shooter.objectName, "Enemy02");
  EXPECT_FALSE(shooter.nameGiven);
  EXPECT_EQ(level.enemies[2].objectName, "Sentry");
  EXPECT_TRUE(level.enemies[2].nameGiven);
  EXPECT_EQ(level.enemies[2].shoots, std::nullopt);   // shoots None
  EXPECT_EQ(level.enemies[3].objectName, "Enemy04");  // named enemies keep their number
  EXPECT_FALSE(level.enemies[4].enemyEnergyPoint);
  // The position of the kind word is kept with the enemy; "enemy " takes six columns, so the kind
  // starts at column 7.
  EXPECT_EQ(level.enemies[4].kindAt.line, 26);
  EXPECT_EQ(level.enemies[4].kindAt.col, 7);
}

// Uses two fixtures: the sources and portals come from every_line.lvl, the fire wall tile from
// static_only.lvl. Each size is asserted before its list is indexed.
TEST_F(LevelFileTest, ReadsSourcesPortalsAndFireWalls) {
  const LevelDescription level = Load("every_line.lvl");
  ASSERT_EQ(level.energySources.size(), 1u);
  EXPECT_EQ(level.energySources[0].position, MP::MovePointA01);
  ASSERT_EQ(level.portals.size(), 2u);
  EXPECT_EQ(level.portals[1].portalID, 7);
  EXPECT_EQ(level.portals[1].portalPosition, MP::MovePointD08);
  const LevelDescription other = Load("static_only.lvl");
  ASSERT_EQ(other.firewalls.size(), 1u);
  EXPECT_EQ(other.firewalls[0].position, MP::MovePointD00);
}

// PlayableFaults takes the whole result of a load, not just the description. The fixture's name is
// added to the message because the loop runs the same check on both.
TEST_F(LevelFileTest, EveryKindAndPortalsArePlayable) {
  for (const char* name : {"every_line.lvl", "static_only.lvl"}) {
    EXPECT_THAT(PlayableFaults(LoadLevelFile(kFixtures + name)), IsEmpty()) << name;
  }
}

// Both failures concern the path and not a place in the text, so the messages carry no line or
// column. The first ends in the system's own wording for a file that does not exist.
TEST(LevelFileLoad, UnreadableFilesSayWhy) {
  const std::string missing = kFixtures + "no_such_level.lvl";
  EXPECT_THAT(Described(LoadLevelFile(missing).errors),
              ElementsAre("bad.lvl: cannot read: No such file or directory"));
  EXPECT_THAT(Described(LoadLevelFile(kFixtures).errors),
              ElementsAre("bad.lvl: cannot read: a folder, not a level file"));
}

// A FIFO with no writer once kept check waiting for ever; devices never end.
TEST(LevelFileLoad, SpecialFilesAreRefusedWithoutWaiting) {
  // The process id keeps test runs that share the temporary folder from meeting on the same name;
  // mkfifo fails if the path already exists.
  const auto fifo = std::filesystem::temp_directory_path() /
                    ("skarnwell_fifo_level_" + std::to_string(::getpid()) + ".lvl");
  // Stops the test if the FIFO could not be made, since the next check would then be about some
  // other path.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THAT(Described(LoadLevelFile(fifo.string()).errors),
              ElementsAre("bad.lvl: cannot read: a FIFO, not a level file"));
  // Reached even when the check above fails, because EXPECT does not end the test; an ASSERT there
  // would leave the FIFO behind.
  std::filesystem::remove(fifo);
  EXPECT_THAT(
      Described(LoadLevelFile("/dev/zero").errors),
      ElementsAre("bad.lvl: cannot read: a device or other special file, not a level file"));
}

TEST(LevelFileLoad, RefusesHugeFiles) {
  const auto path = std::filesystem::temp_directory_path() / "skarnwell_huge_level.lvl";
  // 2 << 20 is 2,097,152 bytes, twice the 1 MiB limit. The unnamed stream is destroyed at the end
  // of this statement, which writes out and closes the file before it is loaded.
  std::ofstream(path) << std::string(2 << 20, '#');
  EXPECT_THAT(Described(LoadLevelFile(path.string()).errors),
              ElementsAre("bad.lvl: cannot read: larger than 1 MiB, not a level file"));
  std::filesystem::remove(path);
}

// A cell's number is 1 + 9 * row + column, with rows A to E as 0 to 4: C05 is 1 + 18 + 5 = 24.
// Changing the enum's order breaks this arithmetic.
TEST(LevelCellNames, FollowTheBoardLayout) {
  EXPECT_EQ(static_cast<int>(MP::MovePointC05), 1 + 9 * 2 + 5);
  EXPECT_EQ(MovePositionAt(4, 8), MP::MovePointE08);
  // A row or column past the board gives MovePointDefault. Without the check on the column, row 0
  // and column 9 would come out as 1 + 0 + 9 = 10, which is the number of B00.
  EXPECT_EQ(MovePositionAt(5, 0), MP::MovePointDefault);
  EXPECT_EQ(MovePositionAt(0, 9), MP::MovePointDefault);
  EXPECT_EQ(RowOf(MP::MovePointC05), 2);
  EXPECT_EQ(ColumnOf(MP::MovePointC05), 5);
  EXPECT_EQ(Name(MP::MovePointC05), "MovePointC05");
  EXPECT_EQ(Name(MP::MovePointDefault), "MovePointDefault");
  EXPECT_EQ(CellName(MP::MovePointA00), "A00");
  EXPECT_EQ(Parse<MovePositionsList>("MovePointE08"), MP::MovePointE08);
  EXPECT_EQ(Parse<MovePositionsList>("MovePointDefault"), MP::MovePointDefault);
}

// A cell name is a capital A to E, a 0 and a digit up to 8, with nothing before or after it: 5
// rows of 9 make the 45 cells. The bad names each break one part of this, such as the lower case
// c05 or the extra digit in C050.
TEST(LevelCellNames, ReadOnlyTheFortyFiveCells) {
  EXPECT_EQ(ParseCellName("B07"), MP::MovePointB07);
  for (const char* bad : {"", "C", "C5", "C09", "C10", "F00", "c05", "C050", "MovePointC05"}) {
    EXPECT_EQ(ParseCellName(bad), std::nullopt) << bad;
  }
}

TEST(LevelEnumNames, FacingsKeepTheirOwnOrder) {
  // The hero and the enemies number the same words differently.
  EXPECT_EQ(static_cast<int>(*Parse<HeroFacingDirections>("facingLeft")), 2);
  // The same word is 2 for the hero and 0 for an enemy, so casting one enum to the other would
  // turn the facing; a conversion has to go by name.
  EXPECT_EQ(static_cast<int>(*Parse<EnemyFacingDirections>("facingLeft")), 0);
  EXPECT_EQ(Name(HeroFacingDirections::facingDown), "facingDown");
  EXPECT_EQ(Name(EnemyFacingDirections::facingDown), "facingDown");
  // None is not one of the enemy facings. In a level, "shoots None" ends up as an empty optional,
  // as ReadsEnemiesInFileOrder shows.
  EXPECT_EQ(Parse<EnemyFacingDirections>("None"), std::nullopt);
}

// Walks all kinds by number, so a kind added to the enum and its count is covered by the name
// check at once, and the lists below must be extended if it moves, shoots or is a fire wall.
TEST(LevelEnumNames, EnemyKindsMoveAndShootAsTheGameSays) {
  std::vector<int> moving, shooting, firewall;
  for (int value = 0; value < kEnemyTypesCount; ++value) {
    const auto type = static_cast<EnemyTypes>(value);
    // The name must lead back to the same kind, which also means that no two kinds can share a
    // name.
    EXPECT_EQ(Parse<EnemyTypes>(Name(type)), type);
    if (IsMoving(type)) moving.push_back(value);
    if (IsShooter(type)) shooting.push_back(value);
    if (IsFirewall(type)) firewall.push_back(value);
  }
  EXPECT_THAT(moving, ElementsAre(0, 1, 2, 3, 4, 5, 6));
  // Kinds 4, 5 and 6 are in the moving list too, so they are the moving shooters; 9 and 11 shoot
  // without moving.
  EXPECT_THAT(shooting, ElementsAre(4, 5, 6, 9, 11));
  EXPECT_THAT(firewall, ElementsAre(8));
  EXPECT_EQ(TraitsOf(EnemyTypes::enemyStaticRotates).enemyName, "");
  EXPECT_TRUE(TraitsOf(EnemyTypes::enemyStaticDefense_UD).enemy180);
  EXPECT_FALSE(TraitsOf(EnemyTypes::enemyStaticDefense).enemyCanStation);
}

}  // namespace
}  // namespace skarnwell
