#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation_library.h"
#include "platform/debug_log.h"
#include "platform/pixel_art.h"
#include "platform/resources.h"
#include "scenes/art_data.h"
#include "scenes/level_camera_builder.h"

namespace {

using art_data::ClipNamed;
using art_data::Clips;
using art_data::EnemyClip;
using art_data::EnemyLook;
using art_data::kData;
using art_data::kFacingWords;
using art_data::LastPicture;
using art_data::SetNamed;

// Every frame path of a clip lies under one of these and must be drawn; "None" shows nothing.
constexpr std::string_view kDrawnPrefixes[] = {"Sprites/", "UI/"};

// Frames the clips name that have no art yet. Empty while every clip frame is drawn.
const std::set<std::string, std::less<>> kExpectedMissing = {};

// Paths the game code asks for by name.
constexpr std::string_view kLoadedByName[] = {
    "Sprites/Enemies/enemyStatic01Idle_Up",
    "Sprites/Enemies/enemyStatic01Idle_Down",
    "Sprites/Enemies/enemyStatic01Idle_Side",
    "Sprites/Treasure/TreasureIcon/TreasureIcon_NotObtained",
    // The button widgets' start, resting and pressed looks.
    "UI/General/UIButtonCorners/UIButtonCorners_Start/UIButtonCorners_Start_00",
    "UI/General/UIButtonCorners/UIButtonCorners_OnEnter/UIButtonCorners_OnEnter_00",
    "UI/General/UIButtonCorners/UIButtonCorners_OnDown/UIButtonCorners_OnDown",
    "UI/General/UIButtonHex/UIButtonHex_Start/UIButtonHex_Start_00",
    "UI/General/UIButtonHex/UIButtonHex_OnEnter/UIButtonHex_OnEnter_01",
    "UI/General/UIButtonHex/UIButtonHex_OnDown/UIButtonHex_OnDown",
    "UI/General/UIButtonGeneral/UIButtonGeneral_Start/UIGeneralButton_Start_00",
    "UI/General/UIButtonGeneral/UIButtonGeneral_OnEnter/UIButtonGeneral_OnEnter_00",
    "UI/General/UIButtonLevelSelect/UIButtonLevelSelect_Start/UIButtonLevelSelect_Start_00",
    "UI/General/UIButtonLevelSelect/UIButtonLevelSelect_OnEnter/UIButtonLevelSelect_OnEnter_01",
    // The heads-up display's skill button and the icon of the chosen skill.
    "UI/GameScene/gameSceneMainContainer",
    "UI/GameScene/gameSceneAnimations/gameSceneSkillSelectionButtonOnDown/"
    "gameSceneSkillSelectionButtonOnDown",
    "UI/GameScene/gameSceneSkill00Icon",
    "UI/GameScene/gameSceneSkill01Icon",
    "UI/GameScene/gameSceneSkill02Icon",
    "UI/GameScene/gameSceneSkill03Icon",
    "UI/GameScene/gameSceneSkill04Icon",
    // The skill panel's frames and icons, by skill and by whether it can be picked.
    "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Off",
    "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default",
    "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_On",
    "UI/SkillSelection/SkillSelectionButton00Default",
    "UI/SkillSelection/SkillSelectionButton01Off",
    "UI/SkillSelection/SkillSelectionButton01Default",
    "UI/SkillSelection/SkillSelectionButton01On",
    "UI/SkillSelection/SkillSelectionButton02Off",
    "UI/SkillSelection/SkillSelectionButton02Default",
    "UI/SkillSelection/SkillSelectionButton02On",
    "UI/SkillSelection/SkillSelectionButton03Off",
    "UI/SkillSelection/SkillSelectionButton03Default",
    "UI/SkillSelection/SkillSelectionButton03On",
    "UI/SkillSelection/SkillSelectionButton04Off",
    "UI/SkillSelection/SkillSelectionButton04Default",
    "UI/SkillSelection/SkillSelectionButton04On",
    // The spark the stun skill lays on a cell.
    "Sprites/Effects/StunSpark",
};

// The night sky the board is drawn over.
constexpr std::uint32_t kSky = 0x10142AFFu;

class ArtDataTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_TRUE(library_.LoadDirectory(kData / "art", resources_, errors_));
    for (const std::string& error : errors_) ADD_FAILURE() << error;
  }

  platform::DebugLog log_;
  platform::Resources resources_{log_};
  platform::ArtLibrary library_;
  std::vector<std::string> errors_;
};

// The clip library looks sets up by name only, so the names come from the files' "set" lines.
std::vector<std::string> SetNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "animations")) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("set ")) names.push_back(line.substr(4));
    }
  }
  return names;
}

std::vector<std::string> ClipFramePaths() {
  std::vector<std::string> paths;
  for (const std::string& name : SetNames()) {
    const platform::AnimationSet* set = Clips().FindSet(name);
    if (set == nullptr) continue;
    for (const platform::AnimationClip& clip : set->Clips()) {
      for (const auto& key : clip.sprites.keys) paths.push_back(key.value);
    }
  }
  return paths;
}

bool Drawn(std::string_view path) {
  return std::any_of(std::begin(kDrawnPrefixes), std::end(kDrawnPrefixes),
                     [path](std::string_view prefix) { return path.starts_with(prefix); });
}

TEST_F(ArtDataTest, EveryClipFrameOfTheLevelHasArtOrIsAKnownGap) {
  for (const std::string& path : ClipFramePaths()) {
    if (path == "None") continue;
    if (!Drawn(path)) {
      ADD_FAILURE() << path << " is neither None nor under a folder of drawn pictures";
      continue;
    }
    EXPECT_NE(library_.Find(path) == nullptr, !kExpectedMissing.contains(path))
        << path
        << (kExpectedMissing.contains(path) ? " is drawn now: drop it from the gaps"
                                            : " has no art");
  }
}

TEST_F(ArtDataTest, PathsTheGameAsksForByNameAreDrawn) {
  for (std::string_view path : kLoadedByName) EXPECT_NE(library_.Find(path), nullptr) << path;
}

// A player holds its clip's last pose until the next clip, so an effect that ended on a picture
// would stay on screen; looping effects (the dazed stars, an enemy's energy mark) run until
// another effect replaces them.
constexpr std::string_view kEffectSets[] = {"EnemiesSpecialEffects", "EnemyEnergy",
                                            "SceneSpecialEffects", "EnergySource",
                                            "HeroSpecialEffects"};

TEST(EffectClipsTest, ShowNothingOnceTheyEnd) {
  for (std::string_view setName : kEffectSets) {
    const platform::AnimationSet& set = SetNamed(setName);
    // A faded-out player stays faded for its next clip, which only shows if it fades in again.
    const bool anyFades = std::any_of(set.Clips().begin(), set.Clips().end(),
                                      [](const auto& clip) { return !clip.fades.Empty(); });
    for (const platform::AnimationClip& clip : set.Clips()) {
      SCOPED_TRACE(clip.name);
      const bool endsBlank = !clip.sprites.Empty() && clip.sprites.keys.back().value == "None";
      const bool endsFaded = !clip.fades.Empty() && clip.fades.keys.back().value == 0;
      if (!clip.loop) {
        EXPECT_TRUE(endsBlank || endsFaded);
      }
      const bool showsPicture = std::any_of(clip.sprites.keys.begin(), clip.sprites.keys.end(),
                                            [](const auto& key) { return key.value != "None"; });
      if (anyFades && showsPicture) {
        ASSERT_FALSE(clip.fades.Empty()) << "it would stay faded out after another clip";
        EXPECT_EQ(clip.fades.keys.front().time, 0);
        EXPECT_GT(clip.fades.keys.front().value, 0);
      }
    }
  }
}

// The orb kindles while its shooter aims, then holds the flying picture the shot shows and hides;
// the burst shows nothing once it ends.
TEST(ProjectileClipsTest, FliesOnTheOrbAndTheBurstEndsBlank) {
  EXPECT_EQ(LastPicture(ClipNamed("EnemyProyectile", "Proyectile_Start")),
            "Sprites/Effects/Proyectile");
  EXPECT_EQ(LastPicture(ClipNamed("EnemyProyectile", "Proyectile_End")), "None");
}

// Going into a portal hides the hero; coming out of the other must leave him whole, seen and at
// rest, since the states after it have no scale or fade of their own.
TEST(HeroPortalClipsTest, TheStartHidesTheHeroAndEveryArrivalRestoresHim) {
  struct Ending {
    std::string_view clip;
    float alpha;  // at the end; each starts from the other
  };
  const Ending endings[] = {
      {"Hero_PortalStart", 0}, {"Hero_PortalEnd", 1}, {"Hero_PortalAttack", 1}};
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.clip);
    const platform::AnimationClip* clip = ClipNamed("Hero", ending.clip);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->fades.Empty());
    ASSERT_FALSE(clip->scales.Empty());
    EXPECT_EQ(clip->fades.keys.front().value, 1 - ending.alpha);
    EXPECT_EQ(clip->fades.keys.back().value, ending.alpha);
    if (ending.alpha == 0) continue;
    EXPECT_EQ(LastPicture(clip), "Sprites/Hero/Idle");
    const platform::Vector3 scale = clip->scales.keys.back().value;
    EXPECT_EQ(scale.x, 1);
    EXPECT_EQ(scale.y, 1);
    EXPECT_EQ(scale.z, 1);
  }
}

// An enemy holds the last pose of a state until the next one, often for the rest of the level:
// every state ends on the resting picture of the facing it leaves the enemy in, but a defeat,
// which fades it away.
TEST(EnemyClipsTest, StatesEndOnTheRestingPictureOfTheirFacing) {
  struct Ending {
    std::string_view state;
    // the facing the enemy ends in, by the facing the state starts from
    std::string_view fromSide, fromTop, fromDown;
  };
  const Ending endings[] = {
      {"Move", "Side", "Top", "Down"},
      {"Attack", "Side", "Top", "Down"},
      {"Attack01", "Side", "Top", "Down"},
      {"StunnedExit", "Side", "Top", "Down"},
      // turning about; a turn from right to left keeps the side picture, flipped at the end
      {"ChangeDirection", "Side", "Down", "Top"},
      {"ChangeDirectionB", "Side", "Down", "Top"},
  };
  constexpr std::string_view kDazed[] = {"Stunned", "Stunned01", "Stunned02"};
  std::vector<EnemyLook> kinds = art_data::AllLooks();
  kinds.push_back({"EnemyMovingProyectile", "EnemyMovingProyectile"});  // the row shooter's look
  for (EnemyLook kind : kinds) {
    SCOPED_TRACE(kind.set);
    auto resting = [&](std::string_view facing) {
      return LastPicture(EnemyClip(kind, "Idle", facing));
    };
    for (std::string_view facing : kFacingWords) {
      SCOPED_TRACE(facing);
      for (const Ending& ending : endings) {
        const std::string_view to = facing == "Side"  ? ending.fromSide
                                    : facing == "Top" ? ending.fromTop
                                                      : ending.fromDown;
        EXPECT_EQ(LastPicture(EnemyClip(kind, ending.state, facing)), resting(to)) << ending.state;
      }
      for (std::string_view state : kDazed) {
        EXPECT_NE(LastPicture(EnemyClip(kind, state, facing)), "") << state << " shows no picture";
      }
      const platform::AnimationClip* defeated = EnemyClip(kind, "Defeated", facing);
      ASSERT_NE(defeated, nullptr);
      ASSERT_FALSE(defeated->fades.Empty());
      EXPECT_EQ(defeated->fades.keys.back().value, 0);
    }
  }
}

// The hero holds a state's last pose until the next one: each skill state shows poses of its own
// and ends at rest, but the flash move's start, which leaves him a streak of light that the
// arrival (an attack or a plain move on the target) takes shape from.
TEST(HeroSkillClipsTest, EverySkillStateShowsItsPoseAndEndsAtRest) {
  struct State {
    std::string_view clip, pose, endsOn;
  };
  constexpr std::string_view kIdle = "Sprites/Hero/Idle";
  constexpr std::string_view kStreak = "Sprites/Hero/SkillDash_01";
  const State states[] = {
      {"Hero_IdleSpecialSkill", "Sprites/Hero/SkillReady_00", "Sprites/Hero/SkillReady_01"},
      {"Hero_IdleSpecialSkillEnd", "Sprites/Hero/SkillReady_00", kIdle},
      {"Hero_SpecialSkill01", "Sprites/Hero/SkillPlant_01", kIdle},
      {"Hero_SpecialSkill02_Start", "Sprites/Hero/SkillDash_00", kStreak},
      {"Hero_SpecialSkill02_Attack_Side", "Sprites/Hero/Attack", kIdle},
      {"Hero_SpecialSkill02_Attack_Top", "Sprites/Hero/Attack_Up", kIdle},
      {"Hero_SpecialSkill02_Attack_Down", "Sprites/Hero/Attack_Down", kIdle},
      {"Hero_SpecialSkill02_Move", "Sprites/Hero/SkillDash_00", kIdle},
      {"Hero_SpecialSkill03", "Sprites/Hero/SkillThrow_01", kIdle},
      {"Hero_SpecialSkill04", "Sprites/Hero/SkillCall_01", kIdle},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.clip);
    const platform::AnimationClip* clip = ClipNamed("Hero", state.clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(std::any_of(clip->sprites.keys.begin(), clip->sprites.keys.end(),
                            [&](const auto& key) { return key.value == state.pose; }))
        << "never shows " << state.pose;
    EXPECT_EQ(LastPicture(clip), state.endsOn);
    // a skill pose must not be left faded or squashed by an earlier portal state
    EXPECT_TRUE(clip->fades.Empty() && clip->scales.Empty() && clip->moves.Empty());
  }
  EXPECT_TRUE(ClipNamed("Hero", "Hero_IdleSpecialSkill")->loop);
  // each arrival after the streak begins from it or a dash, never from the resting hero
  for (std::string_view arrival : {"Hero_SpecialSkill02_Attack_Side", "Hero_SpecialSkill02_Move"}) {
    const platform::AnimationClip* clip = ClipNamed("Hero", arrival);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->sprites.keys.front().value.starts_with("Sprites/Hero/SkillDash")) << arrival;
  }
}

// The states the skills start by name, on the hero's effect layer, the enemies' and the scene's;
// a missing one would play nothing. Each shows a picture (the effects' endings are checked with
// every effect above).
TEST(SkillEffectClipsTest, EveryEffectTheSkillsStartShowsAPicture) {
  struct Effect {
    std::string_view set, clip;
  };
  const Effect effects[] = {
      {"HeroSpecialEffects", "HeroSpecialEffects_IdleSpecialSkillStart"},
      {"HeroSpecialEffects", "HeroSpecialEffects_IdleSpecialSkillEnd"},
      {"HeroSpecialEffects", "HeroSpecialEffects_Slash"},
      {"HeroSpecialEffects", "HeroSpecialEffects_SpecialSkill04"},
      {"HeroSpecialEffects", "HeroSpecialEffects_LightningEnd_Skill"},
      {"EnemiesSpecialEffects", "EnemiesSpecialEffects_Skill01"},
      {"EnemiesSpecialEffects", "EnemiesSpecialEffects_Skill04"},
      {"EnemiesSpecialEffects", "EnemiesSpecialEffects_Stunned01"},
      {"EnemiesSpecialEffects", "EnemiesSpecialEffects_Stunned02"},
      {"EnemiesSpecialEffects", "EnemiesSpecialEffects_StunnedEnd"},
      {"SceneSpecialEffects", "SceneSpecialEffect_StunClash_Start"},
      {"PedestalGoalStatue", "PedestalGoalStatue_Start"},
      {"Cursor", "CursorSkill"},
      {"Cursor", "CursorGoalSkill"},
      {"Cursor", "CursorSkillActive"},
      {"Cursor", "CursorGoalSkillActive"},
  };
  for (const Effect& effect : effects) {
    const platform::AnimationClip* clip = ClipNamed(effect.set, effect.clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(std::any_of(clip->sprites.keys.begin(), clip->sprites.keys.end(),
                            [](const auto& key) { return key.value != "None"; }))
        << effect.clip << " shows nothing";
  }
  // the statue stays lit once it has lit up, and skill targets are not drawn as plain steps
  EXPECT_EQ(LastPicture(ClipNamed("PedestalGoalStatue", "PedestalGoalStatue_Start")),
            "Sprites/Goal/PedestalGoalStatueGlow_02");
  EXPECT_NE(LastPicture(ClipNamed("Cursor", "CursorSkill")),
            LastPicture(ClipNamed("Cursor", "CursorDefault")));
  EXPECT_NE(LastPicture(ClipNamed("Cursor", "CursorSkillActive")),
            LastPicture(ClipNamed("Cursor", "CursorDefaultActive")));
}

// A stunned enemy of every kind sways on its dazed frames while the stun lasts, whatever it
// faces, and the exit starts from them.
TEST(EnemyStunClipsTest, EveryKindPlaysItsDazedFramesWhenStunned) {
  for (EnemyLook kind : art_data::AllLooks()) {
    SCOPED_TRACE(kind.set);
    for (std::string_view facing : kFacingWords) {
      for (std::string_view state : {"Stunned", "Stunned01", "Stunned02", "StunnedExit"}) {
        const platform::AnimationClip* clip = EnemyClip(kind, state, facing);
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->sprites.Empty());
        EXPECT_NE(clip->sprites.keys.front().value.find("Dazed"), std::string::npos)
            << state << "_" << facing << " starts on " << clip->sprites.keys.front().value;
      }
    }
  }
}

// Kind and facing read from the picture alone: no two kinds or facings rest on the same pixels.
// The rotating sentinel rests on the plain one's pictures, which the game itself puts on it
// whenever it turns (its ring tells it apart).
TEST_F(ArtDataTest, EachKindRestsOnItsOwnPictureInEachFacing) {
  std::map<std::vector<std::uint32_t>, std::string> seen;
  for (EnemyLook kind : art_data::kOwnLooks) {
    for (std::string_view facing : kFacingWords) {
      const std::string path = LastPicture(EnemyClip(kind, "Idle", facing));
      const platform::Sprite* picture = library_.Find(path);
      ASSERT_NE(picture, nullptr) << path;
      const auto [first, added] = seen.emplace(*picture->rgba, path);
      EXPECT_TRUE(added) << path << " looks the same as " << first->second;
    }
    if (kind.set != "EnemyStatic") continue;
    for (std::string_view facing : kFacingWords) {
      EXPECT_EQ(LastPicture(EnemyClip(art_data::kRotating, "Idle", facing)),
                LastPicture(EnemyClip(kind, "Idle", facing)));
    }
  }
}

// The level camera builder names each area's backdrop pictures; a typo would leave a layer blank.
TEST_F(ArtDataTest, EveryAreaBackdropIsDrawn) {
  for (int area = 1; area <= 5; ++area) {
    for (const std::string& path : skarnwell::BackdropPictures(area)) {
      EXPECT_NE(library_.Find(path), nullptr) << "area " << area << ": " << path;
    }
  }
}

double Luminance(std::uint32_t rgba) {
  auto channel = [rgba](int shift) {
    const double c = ((rgba >> shift) & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(24) + 0.7152 * channel(16) + 0.0722 * channel(8);
}

// A sprite whose brightest opaque pixel barely differs from the sky vanishes at night. A sprite
// with no opaque pixel at all is a shade laid over the others (the screen's edge shadow), not a
// figure, and is meant to be faint.
TEST_F(ArtDataTest, EverySpriteStandsOutAgainstTheNightSky) {
  const double sky = Luminance(kSky);
  for (const auto& [path, sprite] : library_.Sprites()) {
    double brightest = 0;
    bool opaque = false;
    for (std::uint32_t pixel : *sprite.rgba) {
      if ((pixel & 0xFFu) != 0xFFu) continue;
      opaque = true;
      brightest = std::max(brightest, Luminance(pixel));
    }
    if (!opaque) continue;
    EXPECT_GE((brightest + 0.05) / (sky + 0.05), 3.0) << path;
  }
}

// SKARNWELL_ART_PREVIEW=dir writes every sprite as a PPM over the sky, four times enlarged.
void WritePreview(const std::filesystem::path& dir, const platform::Sprite& sprite) {
  constexpr int kScale = 4;
  std::string name = sprite.path;
  std::replace(name.begin(), name.end(), '/', '_');
  std::ofstream out(dir / (name + ".ppm"), std::ios::binary);
  out << "P6\n" << sprite.width * kScale << " " << sprite.height * kScale << "\n255\n";
  for (int y = 0; y < sprite.height * kScale; ++y) {
    for (int x = 0; x < sprite.width * kScale; ++x) {
      const std::uint32_t pixel = (*sprite.rgba)[(y / kScale) * sprite.width + x / kScale];
      const unsigned alpha = pixel & 0xFFu;
      for (int shift : {24, 16, 8}) {
        const unsigned over = (pixel >> shift) & 0xFFu, under = (kSky >> shift) & 0xFFu;
        out.put(static_cast<char>((over * alpha + under * (255 - alpha)) / 255));
      }
    }
  }
}

TEST_F(ArtDataTest, PreviewWhenAsked) {
  const char* dir = std::getenv("SKARNWELL_ART_PREVIEW");
  if (dir == nullptr) GTEST_SKIP() << "set SKARNWELL_ART_PREVIEW=dir to write previews";
  std::filesystem::create_directories(dir);
  for (const auto& [path, sprite] : library_.Sprites()) WritePreview(dir, sprite);
}

}  // namespace
