#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/debug_log.h"
#include "platform/pixel_art.h"
#include "platform/resources.h"
#include "platform/sprite.h"
#include "scenes/art_data.h"

namespace {

using art_data::EnemyClip;
using art_data::EnemyLook;
using art_data::kFacingWords;
using art_data::LastPicture;

// Which pixels a picture covers: its outline, what a player reads when colour and detail are lost.
struct Mask {
  int width = 0, height = 0;
  std::vector<char> on;

  Mask(int w, int h) : width(w), height(h), on(static_cast<std::size_t>(w * h), 0) {}
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x] != 0;
  }
  void Set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) on[y * width + x] = 1;
  }
  int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
};

bool Opaque(std::uint32_t rgba) {
  return (rgba & 0xFFu) >= 0x80u;
}

// Lays a picture's opaque pixels on the mask with its pivot on (x, y), as the board places a
// piece's pivot on its cell; a child picture on the same object shares the point.
void Stamp(Mask& mask, const platform::Sprite& sprite, int x, int y) {
  const int left = x - static_cast<int>(sprite.pivotX * sprite.width + 0.5f);
  const int top = y - static_cast<int>((1 - sprite.pivotY) * sprite.height + 0.5f);
  for (int row = 0; row < sprite.height; ++row) {
    for (int column = 0; column < sprite.width; ++column) {
      if (Opaque((*sprite.rgba)[row * sprite.width + column])) mask.Set(left + column, top + row);
    }
  }
}

// At half the size, as a phone shows the board: a block of four shows when two of them do.
Mask Halved(const Mask& mask) {
  Mask half(mask.width / 2, mask.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const int covered = mask.At(2 * x, 2 * y) + mask.At(2 * x + 1, 2 * y) +
                          mask.At(2 * x, 2 * y + 1) + mask.At(2 * x + 1, 2 * y + 1);
      if (covered >= 2) half.Set(x, y);
    }
  }
  return half;
}

int Differing(const Mask& a, const Mask& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.on.size() && i < b.on.size(); ++i) differing += a.on[i] != b.on[i];
  return differing;
}

// The shape alone, whatever its size: the mask cropped to what it covers and drawn into a
// 16 x 16 box, so a small heads-up icon compares with a piece on the board.
Mask Shape(const Mask& mask) {
  int left = mask.width, right = -1, top = mask.height, bottom = -1;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.At(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  constexpr int kBox = 16;
  Mask shape(kBox, kBox);
  if (right < 0) return shape;
  for (int y = 0; y < kBox; ++y) {
    for (int x = 0; x < kBox; ++x) {
      if (mask.At(left + x * (right - left + 1) / kBox, top + y * (bottom - top + 1) / kBox)) {
        shape.Set(x, y);
      }
    }
  }
  return shape;
}

// How much two shapes overlap: what both cover over what either covers.
double Overlap(const Mask& a, const Mask& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.on.size(); ++i) {
    both += a.on[i] && b.on[i];
    either += a.on[i] || b.on[i];
  }
  return either == 0 ? 1 : static_cast<double>(both) / either;
}

// Enemies stand with their feet on this point of a canvas wide enough for the turning ring.
constexpr int kCanvas = 48, kFeetX = 24, kFeetY = 44;

class SilhouettesTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_TRUE(library_.LoadDirectory(art_data::kData / "art", resources_, errors_));
    for (const std::string& error : errors_) ADD_FAILURE() << error;
  }

  const platform::Sprite* Picture(std::string_view path) {
    const platform::Sprite* sprite = library_.Find(path);
    EXPECT_NE(sprite, nullptr) << path;
    return sprite;
  }

  Mask MaskOf(std::string_view path) {
    Mask mask(kCanvas, kCanvas);
    if (const platform::Sprite* sprite = Picture(path)) Stamp(mask, *sprite, kFeetX, kFeetY);
    return mask;
  }

  // The picture alone, on a mask of its own size.
  Mask OwnMask(std::string_view path) {
    const platform::Sprite* sprite = Picture(path);
    if (sprite == nullptr) return Mask(1, 1);
    Mask mask(sprite->width, sprite->height);
    Stamp(mask, *sprite, static_cast<int>(sprite->pivotX * sprite->width + 0.5f),
          static_cast<int>((1 - sprite->pivotY) * sprite->height + 0.5f));
    return mask;
  }

  // An enemy at rest in a facing: its resting picture, with the ring round a rotating kind's
  // feet.
  Mask RestingMask(EnemyLook look, std::string_view facing) {
    Mask mask = MaskOf(LastPicture(EnemyClip(look, "Idle", facing)));
    if (look.prefix.empty()) {
      if (const platform::Sprite* ring = Picture("Sprites/Enemies/enemyStaticRotates01Ring")) {
        Stamp(mask, *ring, kFeetX, kFeetY);
      }
    }
    return mask;
  }

  platform::DebugLog log_;
  platform::Resources resources_{log_};
  platform::ArtLibrary library_;
  std::vector<std::string> errors_;
};

// Every look with pictures of its own, and the rotating sentinel in its ring.
std::vector<EnemyLook> Looks() {
  return art_data::AllLooks();
}

// At phone size, two kinds differ by at least this many half-size pixels (a block of 2 x 2
// picture pixels each): about a hand or a weapon, not a stray eye.
constexpr int kKindsApart = 24;

TEST_F(SilhouettesTest, EveryKindHasItsOwnOutlineInEveryFacingAtPhoneSize) {
  const std::vector<EnemyLook> looks = Looks();
  for (std::string_view facing : kFacingWords) {
    SCOPED_TRACE(facing);
    std::vector<Mask> masks;
    for (EnemyLook look : looks) {
      masks.push_back(Halved(RestingMask(look, facing)));
      EXPECT_GT(masks.back().Count(), 60) << look.set << " is barely drawn";
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
      for (std::size_t j = i + 1; j < looks.size(); ++j) {
        EXPECT_GE(Differing(masks[i], masks[j]), kKindsApart)
            << looks[i].set << " and " << looks[j].set << " have nearly the same outline";
      }
    }
  }
}

// Kinds that share a look (walkers along a row or a column, the two turning defenders, the two
// dual wardens) are told apart by the axis they face: a side view differs in outline from the
// front and back views, and the front (eyes, weapon lowered) differs from the back in what it
// shows.
TEST_F(SilhouettesTest, EachFacingOfAKindReadsOnItsOwn) {
  constexpr int kAxesApart = 12;      // half-size outline pixels
  constexpr int kFrontFromBack = 40;  // picture pixels
  for (EnemyLook look : Looks()) {
    SCOPED_TRACE(look.set);
    const Mask side = Halved(RestingMask(look, "Side"));
    const Mask up = Halved(RestingMask(look, "Top"));
    const Mask down = Halved(RestingMask(look, "Down"));
    EXPECT_GE(Differing(side, up), kAxesApart) << "side and back";
    EXPECT_GE(Differing(side, down), kAxesApart) << "side and front";
    const platform::Sprite* back = Picture(LastPicture(EnemyClip(look, "Idle", "Top")));
    const platform::Sprite* front = Picture(LastPicture(EnemyClip(look, "Idle", "Down")));
    ASSERT_TRUE(back != nullptr && front != nullptr);
    ASSERT_EQ(back->rgba->size(), front->rgba->size());
    int differing = 0;
    for (std::size_t i = 0; i < back->rgba->size(); ++i) {
      differing += (*back->rgba)[i] != (*front->rgba)[i];
    }
    EXPECT_GE(differing, kFrontFromBack) << "back and front";
  }
}

// The seventeen kinds and the prefix of their states. The level builder gives a kind the set of
// its own name when there is one, else the set of its prefix; each must have pictures.
struct Kind {
  std::string_view name, prefix;
};
constexpr Kind kKinds[] = {
    {"enemyMoving_LR", "EnemyMoving"},
    {"enemyMoving_UD", "EnemyMoving"},
    {"enemyMovingJumping_LR", "EnemyMovingJumping"},
    {"enemyMovingJumping_UD", "EnemyMovingJumping"},
    {"enemyMovingProyectile_Down", "EnemyMovingProyectile"},
    {"enemyMovingProyectile_LR", "EnemyMovingProyectile"},
    {"enemyMovingProyectile_Up", "EnemyMovingProyectile"},
    {"enemyStatic", "EnemyStatic"},
    {"enemyStatic_FireWall", "EnemyStatic_Firewall"},
    {"enemyStatic_Proyectile", "EnemyStatic_Proyectile"},
    {"enemyStaticRotates", ""},
    {"enemyStaticRotates_Proyectile", ""},
    {"enemyStaticDefense", "EnemyStaticDefense"},
    {"enemyStaticDefense_LR", "EnemyStaticDefense180"},
    {"enemyStaticDefense_UD", "EnemyStaticDefense180"},
    {"enemyStaticDual_LR", "EnemyStaticDual"},
    {"enemyStaticDual_UD", "EnemyStaticDual"},
};

TEST_F(SilhouettesTest, EveryKindPlaysALookThatIsDrawn) {
  const std::vector<EnemyLook> looks = Looks();
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const bool own = art_data::Clips().FindSet(kind.name) != nullptr;
    const std::string_view set = own ? kind.name : kind.prefix;
    const bool tested = std::any_of(looks.begin(), looks.end(),
                                    [set](const EnemyLook& look) { return look.set == set; });
    EXPECT_TRUE(tested) << set << " is not among the looks the outline tests compare";
    for (std::string_view facing : kFacingWords) {
      EXPECT_NE(Picture(LastPicture(EnemyClip({set, kind.prefix}, "Idle", facing))), nullptr);
    }
  }
}

// The two portals of a pair share a look; pairs tell apart by the sign's shape, not its colour.
TEST_F(SilhouettesTest, PortalPairsDifferInShape) {
  std::vector<Mask> looks;
  for (int n = 0; n < 4; ++n) {
    const platform::AnimationClip* idle =
        art_data::ClipNamed("Portal", "Portal_Idle_" + std::to_string(n));
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->loop);
    ASSERT_FALSE(idle->sprites.Empty());
    looks.push_back(Halved(MaskOf(idle->sprites.keys.front().value)));
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      EXPECT_GE(Differing(looks[i], looks[j]), kKindsApart)
          << "Portal_Idle_" << i << " and _" << j << " have nearly the same outline";
    }
  }
}

// The goal, sealed or open, is nothing like an icon of the heads-up display: a player who sees
// the chest icon must not look for it on the goal's cell. Compact pictures overlap a good deal
// once scaled to one box (a sealed pedestal drawn as a lidded box overlapped the chest icon by
// four fifths); the goal stays under three quarters with every icon.
TEST_F(SilhouettesTest, TheGoalIsUnlikeAnyHeadsUpIcon) {
  constexpr std::string_view kIcons[] = {
      "Sprites/Treasure/TreasureIcon/TreasureIcon_Closed",
      "Sprites/Treasure/TreasureIcon/TreasureIcon_Obtained",
      "Sprites/Treasure/TreasureIcon/TreasureIcon_NotObtained",
      "UI/GameScene/gameSceneIconEnemies_On",
      "UI/GameScene/gameSceneIconEnergy_On",
      "UI/GameScene/gameSceneIconUndo",
      "UI/GameScene/gameSceneIconPause",
      "UI/GameScene/gameSceneTreasureContainer",
  };
  for (std::string_view goal : {"Sprites/Goal/PedestalGoal", "Sprites/Goal/PedestalGoalOpen"}) {
    const Mask shape = Shape(OwnMask(goal));
    for (std::string_view icon : kIcons) {
      EXPECT_LT(Overlap(shape, Shape(OwnMask(icon))), 0.75) << goal << " looks like " << icon;
    }
  }
}

// The four skills read by outline alone, on the heads-up display and in the panel: a player who
// cannot tell the colours apart still picks the right one.
TEST_F(SilhouettesTest, TheFourSkillIconsDifferInOutline) {
  constexpr double kMostAlike = 0.8;
  for (std::string_view look :
       {"UI/GameScene/gameSceneSkill0%Icon", "UI/SkillSelection/SkillSelectionButton0%Default",
        "UI/SkillSelection/SkillSelectionButton0%On"}) {
    SCOPED_TRACE(look);
    std::vector<Mask> shapes;
    for (char n = '0'; n <= '4'; ++n) {
      // the heads-up display's "none" icon goes with the four; the panel's 00 is the padlock
      if (n == '0' && !look.starts_with("UI/GameScene")) continue;
      std::string path(look);
      path[path.find('%')] = n;
      shapes.push_back(Shape(OwnMask(path)));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      for (std::size_t j = i + 1; j < shapes.size(); ++j) {
        EXPECT_LT(Overlap(shapes[i], shapes[j]), kMostAlike) << "icons " << i << " and " << j;
      }
    }
  }
}

// Everything that turns a look off says so by shape or by seeing through it, never by colour
// alone: a skill not learned is a padlock, one too dear is struck through, an empty frame has
// cut corners; the skill cursors are not the step cursors, and the lit statue has its halo.
TEST_F(SilhouettesTest, OffLooksDifferFromOnLooksByShapeOrTransparency) {
  struct Pair {
    std::string on, off;
  };
  std::vector<Pair> pairs = {
      {"UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default",
       "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Off"},
      {"UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_On",
       "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default"},
      {"Sprites/Board/CursorSkillIdle", "Sprites/Board/CursorIdle"},
      {"Sprites/Board/CursorSkillActive", "Sprites/Board/CursorActive"},
      {"Sprites/Goal/PedestalGoalStatueGlow_02", "Sprites/Goal/PedestalGoalStatue"},
  };
  for (char n = '1'; n <= '4'; ++n) {
    const std::string skill = std::string("UI/SkillSelection/SkillSelectionButton0") + n;
    pairs.push_back({skill + "Default", skill + "Off"});
    pairs.push_back({skill + "Default", "UI/SkillSelection/SkillSelectionButton00Default"});
  }
  constexpr int kShapeApart = 12;  // picture pixels
  constexpr int kAlphaApart = 8;   // picture pixels whose opacity differs by a quarter or more
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.on + " / " + pair.off);
    const platform::Sprite* on = Picture(pair.on);
    const platform::Sprite* off = Picture(pair.off);
    ASSERT_TRUE(on != nullptr && off != nullptr);
    int alphaApart = 0;
    if (on->width == off->width && on->height == off->height) {
      for (std::size_t i = 0; i < on->rgba->size(); ++i) {
        const int a = (*on->rgba)[i] & 0xFFu, b = (*off->rgba)[i] & 0xFFu;
        alphaApart += std::abs(a - b) >= 64;
      }
    }
    const int shapeApart = Differing(OwnMask(pair.on), OwnMask(pair.off));
    EXPECT_TRUE(shapeApart >= kShapeApart || alphaApart >= kAlphaApart)
        << "outline differs by " << shapeApart << ", opacity by " << alphaApart;
  }
}

}  // namespace
