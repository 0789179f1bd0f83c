/*
 * Builds level scenes from short level texts and checks the resulting object tree against what the
 * text draws. LevelSceneTest registers the build list with the text as level 0, loads that scene
 * into its own engine and looks objects up by name or by cell. Most checks read the tree straight
 * after the load; those about sorting, animation or reloading first run the engine, because that
 * work happens in frames. Faulty level texts are loaded into separate engines, where an error
 * object has to stand in for the level. The BuildList tests cover the order of scenes, the paths
 * of level files and the replacing of a single level.
 */
#include "scenes/level_scene_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <optional>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "board/move_point.h"
#include "board/obstacle_point.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_static.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "menus/ui_general_pedestal_button.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "scenes/build_list.h"
#include "scenes/level_resources.h"
#include "scenes/level_source.h"
#include "screens/level_selection/ui_level_selection_screen.h"
#include "screens/title/ui_title_screen.h"
#include "turn/game_logic.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

// Rows B to D in use; C00-C01 an obstacle connection down, C03 an obstacle cell, C03-C04 an
// obstacle connection.
const std::string kTinyLevel =
    "level 0\n"
    "defeat 1\n"
    "goal C04\n"
    "treasure B02\n"
    "hero C00 facingRight\n"
    "energy 2\n"
    "costs 0 1 2 3\n"
    "board\n"
    "A  .  .  .  .  .  .  .  .  .\n"
    "\n"
    "B  .  .  o  .  .  .  .  .  .\n"
    "         |\n"
    "C  o--o--o--X==o  .  .  .  .\n"
    "   !  |\n"
    "D  o--o  .  .  .  .  .  .  .\n"
    "\n"
    "E  .  .  .  .  .  .  .  .  .\n"
    "end\n"
    "enemy enemyStatic C03 facingLeft energy\n"
    "enemy enemyStatic_FireWall D01 facingUp name Keeper\n"
    "firewall D00\n"
    "source C01\n";

class LevelSceneTest : public ::testing::Test {
 protected:
  // Audio and input keep static state that outlives an engine, so it is reset before each test;
  // otherwise one test's run would leak into the next.
  void SetUp() override {
    AudioManager::ResetRunState();
    UserInput::ResetRunState();
  }
  void TearDown() override { AudioManager::ResetRunState(); }

  // Loads the test level scene from `text`; true when the scene is the level itself.
  void Load(const std::string& text) {
    // Only level 0 is given a text, and it is the level behind the scene Area00Level00.
    RegisterBuildList(engine.Scenes(), LevelSource::FromTexts({{0, text}}));
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Area00Level00"));
  }

  SceneObject* Find(std::string_view name) { return engine.FindObject(name); }
  // Takes a bare cell name such as "C04" and finds the child MovePointC04. Cells the level does
  // not use are found as well, since they are in the tree but inactive.
  SceneObject* Cell(std::string_view cell) {
    return Find("MovingPositions")->FindChild("MovePoint" + std::string(cell));
  }
  MovePoint& Point(std::string_view cell) { return *Cell(cell)->GetComponent<MovePoint>(); }

  platform::Engine engine;
};

// Turns a missing link into "(none)", so the tables below can expect null as plain text and a
// failure prints readable names.
std::string NameOf(const SceneObject* object) {
  return object != nullptr ? object->Name() : "(none)";
}

// With nine columns a cell's index is row * 9 + column: B00 is 1 * 9 + 0 = 9 and C05 is 2 * 9 + 5
// = 23.
TEST_F(LevelSceneTest, CellsAreTheFortyFiveChildrenOfMovingPositionsInRowMajorOrder) {
  Load(kTinyLevel);
  SceneObject* board = Find("MovingPositions");
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->ChildCount(), 45u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < board->ChildCount(); ++i) names.push_back(board->Child(i)->Name());
  EXPECT_EQ(names.front(), "MovePointA00");
  EXPECT_EQ(names[9], "MovePointB00");
  EXPECT_EQ(names[23], "MovePointC05");
  EXPECT_EQ(names.back(), "MovePointE08");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The enum counts the cells from 1 while the children count from 0, so child 23 has to match
    // value 24, MovePointC05. Reordering either side alone breaks the match.
    EXPECT_EQ(names[i], Name(static_cast<MovePositionsList>(i + 1)));
  }
}

TEST_F(LevelSceneTest, EveryCellHasTheChildStructureTheBoardCodeAddresses) {
  Load(kTinyLevel);
  SceneObject* board = Find("MovingPositions");
  for (std::size_t i = 0; i < board->ChildCount(); ++i) {
    SceneObject* cell = board->Child(i);
    SCOPED_TRACE(cell->Name());
    ASSERT_NE(cell->GetComponent<MovePoint>(), nullptr);
    ASSERT_NE(cell->GetComponent<ObstaclePoint>(), nullptr);
    // The children are addressed by position, not by name: the base is child 0 of the cell, the
    // canvas child 1 of the base, the button child 0 of the canvas, and the cursor child 1 of the
    // cell. A child inserted ahead of one of these shifts it and breaks the lookup.
    SceneObject* base = cell->Child(0);
    ASSERT_NE(base, nullptr);
    SceneObject* canvas = base->Child(1);
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<platform::Canvas>(), nullptr);
    SceneObject* button = canvas->Child(0);
    ASSERT_NE(button, nullptr);
    auto* pedestal = button->GetComponent<UIGeneralPedestalButton>();
    ASSERT_NE(pedestal, nullptr);
    EXPECT_EQ(pedestal->pointerObject, base) << "the button must name a direct child of the cell";
    EXPECT_NE(button->GetComponent<platform::Button>(), nullptr);
    EXPECT_NE(button->GetComponent<platform::RectTransform>(), nullptr);
    EXPECT_NE(button->GetComponent<platform::Image>(), nullptr);
    EXPECT_FALSE(button->ActiveSelf()) << "buttons wait until a cell can be chosen";
    SceneObject* cursor = cell->Child(1);
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->Child(0), nullptr);
    // The cursor and its first child are separate pictures, and each needs its own renderer and
    // animation player.
    for (SceneObject* sprite : {cursor, cursor->Child(0)}) {
      EXPECT_NE(sprite->GetComponent<platform::SpriteRenderer>(), nullptr);
      EXPECT_NE(sprite->GetComponent<platform::AnimationPlayer>(), nullptr);
    }
  }
}

TEST_F(LevelSceneTest, OnlyTheCellsTheBoardDrawsAreActive) {
  Load(kTinyLevel);
  // These are the cells drawn as o or X in kTinyLevel, in row-major order because the loop gathers
  // them that way. C03 is an obstacle and still counts as drawn.
  const std::vector<std::string> drawn = {"B02", "C00", "C01", "C02", "C03", "C04", "D00", "D01"};
  SceneObject* board = Find("MovingPositions");
  std::vector<std::string> active;
  for (std::size_t i = 0; i < board->ChildCount(); ++i) {
    // Cuts off "MovePoint", which is 9 letters long, so MovePointB02 becomes B02.
    if (board->Child(i)->ActiveSelf()) active.push_back(board->Child(i)->Name().substr(9));
  }
  EXPECT_EQ(active, drawn);
}

// The pointer to member lets one table row say which link of the cell to read; link is only the
// wording for a failure message.
struct LinkCase {
  const char* cell;
  const char* link;
  SceneObject* MovePoint::*field;
  const char* expected;
};

// Links follow the grid and not the drawing: C00 links up to B00 although the level leaves B00
// out. Extra links reach two cells away, so C04 gets A04 above it, while from B00 two up, or from
// C07 two to the right, falls off the board and gives null. Corner links go one cell diagonally.
TEST_F(LevelSceneTest, LinksNameTheAdjacentCellsOfTheGridWhetherInTheLevelOrNot) {
  Load(kTinyLevel);
  const LinkCase cases[] = {
      {"A00", "up", &MovePoint::positionUp, "(none)"},
      {"A00", "left", &MovePoint::positionLeft, "(none)"},
      {"A00", "down", &MovePoint::positionDown, "MovePointB00"},
      {"C00", "up", &MovePoint::positionUp, "MovePointB00"},
      {"C00", "right", &MovePoint::positionRight, "MovePointC01"},
      {"E08", "down", &MovePoint::positionDown, "(none)"},
      {"E08", "right", &MovePoint::positionRight, "(none)"},
      {"E08", "left", &MovePoint::positionLeft, "MovePointE07"},
      {"C04", "extra up", &MovePoint::extraPositionUp, "MovePointA04"},
      {"C04", "extra down", &MovePoint::extraPositionDown, "MovePointE04"},
      {"C04", "extra left", &MovePoint::extraPositionLeft, "MovePointC02"},
      {"C04", "extra right", &MovePoint::extraPositionRight, "MovePointC06"},
      {"B00", "extra up", &MovePoint::extraPositionUp, "(none)"},
      {"C07", "extra right", &MovePoint::extraPositionRight, "(none)"},
      {"C04", "up left", &MovePoint::cornerPositionUpLeft, "MovePointB03"},
      {"C04", "up right", &MovePoint::cornerPositionUpRight, "MovePointB05"},
      {"C04", "down left", &MovePoint::cornerPositionDownLeft, "MovePointD03"},
      {"C04", "down right", &MovePoint::cornerPositionDownRight, "MovePointD05"},
      {"A08", "up right", &MovePoint::cornerPositionUpRight, "(none)"},
      {"E00", "down left", &MovePoint::cornerPositionDownLeft, "(none)"},
  };
  for (const LinkCase& c : cases) {
    EXPECT_EQ(NameOf(Point(c.cell).*c.field), c.expected) << c.cell << " " << c.link;
  }
}

// A connection can be missing altogether (exists), present but not drawn (active), or drawn as
// blocked (obstacle). When exists is false the other two flags are not looked at.
struct ConnectionCase {
  const char* cell;
  const char* side;
  SceneObject* MovePoint::*field;
  bool exists;
  bool active;
  bool obstacle;
};

TEST_F(LevelSceneTest, ConnectionsAreSharedByBothCellsAndCarryTheDrawnState) {
  Load(kTinyLevel);
  // The expectations come from the drawing: "==" between C03 and C04 and "!" under C00 are
  // obstacles, while "--" and "|" are open. D01 to D02 is not drawn, so its object exists but is
  // inactive. Above A00 and to the right of E08 the board ends and there is no object.
  const ConnectionCase cases[] = {
      {"C00", "right", &MovePoint::connectionRight, true, true, false},
      {"C01", "left", &MovePoint::connectionLeft, true, true, false},
      {"C03", "right", &MovePoint::connectionRight, true, true, true},
      {"C04", "left", &MovePoint::connectionLeft, true, true, true},
      {"C00", "down", &MovePoint::connectionDown, true, true, true},
      {"D00", "up", &MovePoint::connectionUp, true, true, true},
      {"C01", "down", &MovePoint::connectionDown, true, true, false},
      {"B02", "down", &MovePoint::connectionDown, true, true, false},
      {"C02", "up", &MovePoint::connectionUp, true, true, false},
      {"D01", "right", &MovePoint::connectionRight, true, false, false},
      {"B02", "left", &MovePoint::connectionLeft, true, false, false},
      {"A00", "up", &MovePoint::connectionUp, false, false, false},
      {"E08", "right", &MovePoint::connectionRight, false, false, false},
  };
  for (const ConnectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " " + c.side);
    SceneObject* connection = Point(c.cell).*c.field;
    ASSERT_EQ(connection != nullptr, c.exists);
    // Null is the expected result for the sides at the board's edge, and nothing more can be asked
    // of it.
    if (connection == nullptr) continue;
    EXPECT_EQ(connection->ActiveSelf(), c.active);
    ASSERT_NE(connection->GetComponent<ObstaclePoint>(), nullptr);
    EXPECT_EQ(connection->GetComponent<ObstaclePoint>()->isPointObstacle, c.obstacle);
  }
  // The pointers are compared, not the states: both cells must hold the very same object, so that
  // a change made from one side is seen from the other.
  EXPECT_EQ(Point("C00").connectionRight, Point("C01").connectionLeft);
  EXPECT_EQ(Point("C00").connectionDown, Point("D00").connectionUp);
  EXPECT_TRUE(Cell("C03")->GetComponent<ObstaclePoint>()->isPointObstacle);
  EXPECT_FALSE(Cell("C02")->GetComponent<ObstaclePoint>()->isPointObstacle);
}

// C04 is the origin, columns are 1 unit apart and rows 0.75, with y growing upwards: A00 is four
// columns left and two rows up, at (-4, 1.5). By that spacing column 6 stands at x 2, yet its
// camera focus is 1, so the camera moves less than the cell. The focus height is the same for B06
// and E00.
TEST_F(LevelSceneTest, CellsStandOnTheGridAndFocusTheCameraOnTheirColumn) {
  Load(kTinyLevel);
  EXPECT_EQ(Cell("C04")->WorldPosition(), (platform::Vector3{0, 0, 0}));
  EXPECT_EQ(Cell("A00")->WorldPosition(), (platform::Vector3{-4, 1.5f, 0}));
  EXPECT_EQ(Cell("E08")->WorldPosition(), (platform::Vector3{4, -1.5f, 0}));
  EXPECT_FLOAT_EQ(Point("B06").cameraXPosition, 1);
  EXPECT_FLOAT_EQ(Point("D06").cameraXPosition, 1);
  EXPECT_FLOAT_EQ(Point("B06").cameraYPosition, Point("E00").cameraYPosition);
}

TEST_F(LevelSceneTest, EveryObjectTheLevelFindsByNameIsThereAndActive) {
  Load(kTinyLevel);
  // The names are compared letter for letter with those in the scene, so they keep their spelling
  // here, EnemyProyectile included.
  for (const char* name : {"GameLogic",
                           "Hero",
                           "MovingPositions",
                           "UIGameCanvas",
                           "UIGameScene",
                           "AudioManager",
                           "MainCameraContainer",
                           "MainCamera",
                           "Goal",
                           "TreasureChest",
                           "StunSpark",
                           "EnemyProyectile",
                           "SceneSpecialEffect_WaterRipples",
                           "SceneSpecialEffect_BumpClash",
                           "SceneSpecialEffect_StunClash",
                           "EnemiesMoving",
                           "EnemiesStatic",
                           "Firewalls",
                           "EnergySources",
                           "Portals",
                           "ReflectionCamera",
                           "backgroundLayers",
                           "foreground",
                           "UISkillSelectionEnergy01",
                           "UISkillSelectionEnergy02",
                           "UISkillSelectionEnergy03"}) {
    EXPECT_NE(Find(name), nullptr) << name;
  }
  // The count is checked along with the statue because the statue is addressed as child 4, the
  // last of the five.
  EXPECT_EQ(Find("Goal")->ChildCount(), 5u);
  EXPECT_FALSE(Find("Goal")->Child(4)->ActiveSelf()) << "the statue shows only in skill levels";
}

// A lower serial means the object was created earlier. Only these two pairs are compared; the
// order of other objects is left open.
TEST_F(LevelSceneTest, BoardAndMoversAreCreatedBeforeThoseThatNeedThem) {
  Load(kTinyLevel);
  EXPECT_LT(Find("MovingPositions")->CreationSerial(), Find("Hero")->CreationSerial());
  EXPECT_LT(Find("EnemiesMoving")->CreationSerial(), Find("EnemiesStatic")->CreationSerial());
}

// Sparks, slashes and clashes must not vanish behind the hero, an enemy or the chest, whatever
// row those stand on once the game has sorted them.
TEST_F(LevelSceneTest, EffectsLayersDrawOverEveryPieceOfTheBoard) {
  Load(kTinyLevel);
  // Pieces get their sorting order while the game runs, so the comparison has to wait until the
  // level has started.
  engine.RunFor(3);
  int frontmostPiece = std::numeric_limits<int>::min();
  // Enemy01 is the name the first enemy gets because its line gives none; Keeper is named in the
  // level text.
  for (const char* piece : {"Hero", "Enemy01", "Keeper", "TreasureChest"}) {
    const SceneObject* object = Find(piece);
    ASSERT_NE(object, nullptr) << piece;
    const auto* sprite = object->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << piece;
    frontmostPiece = std::max(frontmostPiece, sprite->SortingOrder());
  }
  // Shows that at least one piece supplied a real order; against the starting minimum almost any
  // effect would pass.
  ASSERT_GT(frontmostPiece, std::numeric_limits<int>::min());
  for (const char* effect : {"HeroSpecialEffects", "EnemySpecialEffects01",
                             "SceneSpecialEffect_BumpClash", "SceneSpecialEffect_StunClash"}) {
    const SceneObject* object = Find(effect);
    ASSERT_NE(object, nullptr) << effect;
    const auto* sprite = object->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << effect;
    EXPECT_GT(sprite->SortingOrder(), frontmostPiece) << effect;
  }
}

// Both enemies are of static kinds, so EnemiesMoving stays empty. Only the first enemy line ends
// in "energy", so only Enemy01 carries an energy point, and the children must keep the order of
// the lines.
TEST_F(LevelSceneTest, EnemiesCarryWhatTheFileSaysInFileOrder) {
  Load(kTinyLevel);
  SceneObject* statics = Find("EnemiesStatic");
  ASSERT_EQ(statics->ChildCount(), 2u);
  EXPECT_EQ(Find("EnemiesMoving")->ChildCount(), 0u);
  struct Expected {
    const char* name;
    EnemyTypes type;
    MovePositionsList cell;
    EnemyFacingDirections facing;
    bool energy;
  };
  const Expected expected[] = {
      {"Enemy01", EnemyTypes::enemyStatic, MovePositionsList::MovePointC03,
       EnemyFacingDirections::facingLeft, true},
      {"Keeper", EnemyTypes::enemyStatic_FireWall, MovePositionsList::MovePointD01,
       EnemyFacingDirections::facingUp, false},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    SceneObject* enemy = statics->Child(i);
    EXPECT_EQ(enemy->Name(), expected[i].name);
    auto* behaviour = enemy->GetComponent<EnemyStatic>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->enemyType, expected[i].type);
    EXPECT_EQ(behaviour->startEnemyPosition, expected[i].cell);
    EXPECT_EQ(behaviour->enemyFacingDirection, expected[i].facing);
    EXPECT_EQ(behaviour->enemyEnergyPoint, expected[i].energy);
    // CellName gives the bare cell, to which Cell puts the MovePoint prefix; the enemy must
    // already stand on its start cell before a frame has run.
    EXPECT_EQ(enemy->WorldPosition(), Cell(CellName(expected[i].cell))->WorldPosition());
  }
}

// The line "costs 0 1 2 3" fills the four skill costs in order. Checking the first as 0 and the
// last as 3 would show a reversed or shifted assignment.
TEST_F(LevelSceneTest, HeroAndTurnEngineTakeTheLevelValues) {
  Load(kTinyLevel);
  auto* hero = Find("Hero")->GetComponent<Hero>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->startHeroPosition, MovePositionsList::MovePointC00);
  EXPECT_EQ(hero->heroSpecialSkillsEnergyPoints, 2);
  EXPECT_EQ(hero->skill01EnergyPointsCost, 0);
  EXPECT_EQ(hero->skill04EnergyPointsCost, 3);
  EXPECT_EQ(hero->Owner().WorldPosition(), Cell("C00")->WorldPosition());
  auto* logic = Find("GameLogic")->GetComponent<GameLogic>();
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->goalPosition, MovePositionsList::MovePointC04);
  EXPECT_EQ(logic->treasurePosition, MovePositionsList::MovePointB02);
  EXPECT_EQ(logic->enemiesDefeatedGoal, 1);
  // The turn engine must refer to the same Hero component that is in the scene, not to another
  // one.
  EXPECT_EQ(logic->hero, hero);
}

// The row and column lists are complete right after the load, before any frame. They hold unused
// cells too: RowA has nine entries although kTinyLevel draws nothing in row A. levelPositions is
// read after the first frame and holds just the eight drawn cells.
TEST_F(LevelSceneTest, TheBoardFilesItsRowsBeforeTheHeroWakes) {
  Load(kTinyLevel);
  auto* logic = Find("GameLogic")->GetComponent<GameLogic>();
  ASSERT_EQ(logic->RowA.size(), 9u);
  EXPECT_EQ(logic->RowA.front()->Name(), "MovePointA00");
  EXPECT_EQ(logic->Column08.back()->Name(), "MovePointE08");
  EXPECT_EQ(logic->gameState, GameStates::OnStartState);
  engine.RunFrames(1);
  EXPECT_EQ(logic->levelPositions.size(), 8u);
}

// Load errors are collected in the resources and do not stop the scene from loading, so they have
// to be asked for.
TEST_F(LevelSceneTest, TheGameDataLoadsWithoutErrors) {
  Load(kTinyLevel);
  EXPECT_THAT(LevelResources::Of(engine).LoadErrors(), ::testing::IsEmpty());
  EXPECT_NE(Find("Hero")->GetComponent<Hero>()->animationControls, nullptr);
}

// Every state the level plays in its first seconds needs a clip, or the waits after animations
// collapse to nothing.
TEST_F(LevelSceneTest, TheLevelStartPlaysOnlyStatesThatHaveClips) {
  Load(kTinyLevel);
  engine.RunFor(4);
  // A state without a clip shows up as a log line containing "no state", so the log is searched
  // once the opening has played.
  for (const auto& line : engine.Log().Lines()) {
    EXPECT_EQ(line.text.find("no state"), std::string::npos) << line.text;
  }
}

// Loads the level over itself twice, once at once and once asynchronously, with the old one
// running in between. The board must still have 45 cells, and after the change to the title screen
// none of it may be left.
TEST_F(LevelSceneTest, ReloadingTheLevelBuildsAFreshTree) {
  Load(kTinyLevel);
  engine.RunFor(1);
  ASSERT_TRUE(engine.Scenes().LoadSceneNow("Area00Level00"));
  engine.RunFor(1);
  auto loaded = engine.Scenes().LoadSceneAsync("Area00Level00");
  // The asynchronous load makes its progress in frames, so the engine has to run before isDone can
  // be expected.
  engine.RunFor(1);
  EXPECT_TRUE(loaded->isDone);
  EXPECT_EQ(Find("MovingPositions")->ChildCount(), 45u);
  ASSERT_TRUE(engine.Scenes().LoadSceneNow("TitleScreen"));
  EXPECT_EQ(Find("MovingPositions"), nullptr);
}

// The log lists the error lines that must appear, each starting with file, line and column where
// the fault has a place in the text.
struct BadLevelCase {
  const char* what;
  std::optional<std::string> text;  // none: the file is missing
  std::vector<std::string> log;
};

TEST_F(LevelSceneTest, ABadLevelFileGivesTheErrorObjectAndOneLineEach) {
  const BadLevelCase cases[] = {
      {"missing", std::nullopt, {"levels/area0/level00.lvl: cannot read: no such file"}},
      {"faulty",
       "level 0\nlevel 1\ndefeat 0\ngoal B00\ntreasure Q09\nhero C00 facingRight\n",
       {"levels/area0/level00.lvl:2:1: 'level' is already given on line 1",
        "levels/area0/level00.lvl:5:10: 'Q09' is not a cell (A00 to E08)",
        "levels/area0/level00.lvl:1:1: missing 'board' block"}},
      {"a shooter that cannot be set up",
       kTinyLevel + "enemy enemyMovingProyectile_LR D00 facingRight\n",
       {"levels/area0/level00.lvl:23:7: a moving shooter needs 'shoots' and a direction (or "
        "'shoots None')"}},
  };
  for (const BadLevelCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has an engine of its own, so the errors of one level cannot satisfy the
    // expectations of the next.
    platform::Engine local;
    std::map<int, std::string> texts;
    // Without a text the map stays empty, and level 0 is then reported as a file that cannot be
    // read.
    if (c.text) texts[0] = *c.text;
    RegisterBuildList(local.Scenes(), LevelSource::FromTexts(texts));
    // Loading succeeds even for a bad level: the scene opens with LevelLoadError in it and without
    // GameLogic.
    ASSERT_TRUE(local.Scenes().LoadSceneNow("Area00Level00"));
    EXPECT_NE(local.FindObject("LevelLoadError"), nullptr);
    EXPECT_EQ(local.FindObject("GameLogic"), nullptr);
    std::vector<std::string> errors;
    for (const auto& line : local.Log().Lines()) {
      if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    // Each expected line must be among the errors, in whatever order; further errors are allowed.
    EXPECT_THAT(errors, ::testing::IsSupersetOf(c.log));
    // Lets the error scene live through some frames, since it has to run without the objects a
    // level normally has.
    local.RunFor(0.5);
  }
}

// The title and level selection come first, then five areas of ten levels, then the test level. A
// level sits at 2 + (area - 1) * 10 + (level - 1), so Area3Level10 is at 2 + 20 + 9 = 31. With the
// test level at 52 there are 53 scenes.
TEST(BuildList, ScenesSitAtTheirBuildPositions) {
  platform::Engine engine;
  // The source is empty on purpose: the list of scenes does not depend on which level files exist.
  RegisterBuildList(engine.Scenes(), LevelSource{});
  const std::pair<int, const char*> cases[] = {
      {0, "TitleScreen"},   {1, "LevelSelectionScreen"}, {2, "Area1Level1"},
      {11, "Area1Level10"}, {12, "Area2Level1"},         {31, "Area3Level10"},
      {42, "Area5Level1"},  {51, "Area5Level10"},        {52, "Area00Level00"},
  };
  EXPECT_EQ(engine.Scenes().SceneCount(), 53);
  for (const auto& [position, name] : cases) {
    ASSERT_NE(engine.Scenes().SceneNameAt(position), nullptr) << position;
    EXPECT_EQ(*engine.Scenes().SceneNameAt(position), name);
  }
}

TEST(BuildList, MenusAreTheTitleAndLevelSelectionScreens) {
  platform::Engine engine;
  RegisterBuildList(engine.Scenes(), LevelSource{});
  ASSERT_TRUE(engine.Scenes().LoadSceneNow("TitleScreen"));
  EXPECT_NE(engine.FindObjectOfType<UITitleScreen>(), nullptr);
  ASSERT_TRUE(engine.Scenes().LoadSceneNow("LevelSelectionScreen"));
  auto* selection = engine.FindObjectOfType<UILevelSelectionScreen>();
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(selection->LevelMade(1)) << "an empty source has no level files";
}

// Levels are numbered through all areas from 1, ten to an area: 27 is the seventh of area 3, and
// 10 still belongs to area 1. Level 0 is the exception, with an area 0 of its own.
TEST(BuildList, LevelFilesFollowTheAreaAndPosition) {
  const std::pair<int, const char*> cases[] = {
      {1, "levels/area1/level01.lvl"},  {10, "levels/area1/level10.lvl"},
      {27, "levels/area3/level07.lvl"}, {50, "levels/area5/level10.lvl"},
      {0, "levels/area0/level00.lvl"},
  };
  for (const auto& [level, path] : cases) EXPECT_EQ(LevelSource::LevelFilePath(level), path);
}

TEST(BuildList, AGivenFileTakesThePlaceOfItsLevelOnly) {
  const std::string path = SKARNWELL_TEST_DATA_DIR "/scenes/fixtures/static_only.lvl";
  // The text given for level 3 has no board and could not load by itself, so a successful load
  // shows that the file was read in its place.
  const LevelSource source = LevelSource::FromTexts({{3, "level 3\n"}}).WithFile(3, path);
  EXPECT_TRUE(source.Load(3).Ok());
  EXPECT_EQ(source.Load(3).fileName, path);
  // Level 4 has neither a text nor a file, and the replacement for level 3 must not serve it.
  EXPECT_FALSE(source.Load(4).Ok());
}

}  // namespace
}  // namespace skarnwell
