#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation_library.h"
#include "platform/debug_log.h"
#include "platform/pixel_art.h"
#include "platform/resources.h"

namespace {

const std::filesystem::path kData = SKARNWELL_DATA_DIR;

// Frame paths under these prefixes are the level's own pictures and must be drawn.
constexpr std::string_view kDrawnPrefixes[] = {"Sprites/"};

// Frames the clips name that have no art yet. Empty while every clip frame is drawn.
const std::set<std::string, std::less<>> kExpectedMissing = {};

// Paths the game code asks for by name.
constexpr std::string_view kLoadedByName[] = {
    "Sprites/Enemies/enemyStatic01Idle_Up",
    "Sprites/Enemies/enemyStatic01Idle_Down",
    "Sprites/Enemies/enemyStatic01Idle_Side",
    "Sprites/Treasure/TreasureIcon/TreasureIcon_NotObtained",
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
  platform::AnimationLibrary clips;
  std::vector<std::string> errors;
  EXPECT_TRUE(clips.LoadDirectory(kData / "animations", errors));
  std::vector<std::string> paths;
  for (const std::string& name : SetNames()) {
    const platform::AnimationSet* set = clips.FindSet(name);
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
    if (!Drawn(path)) continue;
    EXPECT_NE(library_.Find(path) == nullptr, !kExpectedMissing.contains(path))
        << path
        << (kExpectedMissing.contains(path) ? " is drawn now: drop it from the gaps"
                                            : " has no art");
  }
}

TEST_F(ArtDataTest, PathsTheGameAsksForByNameAreDrawn) {
  for (std::string_view path : kLoadedByName) EXPECT_NE(library_.Find(path), nullptr) << path;
}

double Luminance(std::uint32_t rgba) {
  auto channel = [rgba](int shift) {
    const double c = ((rgba >> shift) & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(24) + 0.7152 * channel(16) + 0.0722 * channel(8);
}

// A sprite whose brightest opaque pixel barely differs from the sky vanishes at night.
TEST_F(ArtDataTest, EverySpriteStandsOutAgainstTheNightSky) {
  const double sky = Luminance(kSky);
  for (const auto& [path, sprite] : library_.Sprites()) {
    double brightest = 0;
    for (std::uint32_t pixel : *sprite.rgba) {
      if ((pixel & 0xFFu) == 0xFFu) brightest = std::max(brightest, Luminance(pixel));
    }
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
