#pragma once

// The game's own pictures and clips as the art tests read them: every clip set of
// data/animations, loaded once, and helpers to look states up.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation_clip.h"
#include "platform/animation_library.h"

namespace art_data {

inline const std::filesystem::path kData = SKARNWELL_DATA_DIR;

inline const platform::AnimationLibrary& Clips() {
  static const platform::AnimationLibrary clips = [] {
    platform::AnimationLibrary library;
    std::vector<std::string> errors;
    EXPECT_TRUE(library.LoadDirectory(kData / "animations", errors));
    for (const std::string& error : errors) ADD_FAILURE() << error;
    return library;
  }();
  return clips;
}

inline const platform::AnimationSet& SetNamed(std::string_view name) {
  static const platform::AnimationSet kEmpty{""};
  const platform::AnimationSet* set = Clips().FindSet(name);
  EXPECT_NE(set, nullptr) << name;
  return set != nullptr ? *set : kEmpty;
}

inline const platform::AnimationClip* ClipNamed(std::string_view setName, std::string_view clip) {
  const platform::AnimationClip* found = SetNamed(setName).Find(clip);
  EXPECT_NE(found, nullptr) << setName << ": " << clip;
  return found;
}

// The picture a clip leaves on screen when it ends; empty without a sprite track.
inline std::string LastPicture(const platform::AnimationClip* clip) {
  return clip == nullptr || clip->sprites.Empty() ? "" : clip->sprites.keys.back().value;
}

// A look of enemies: the clip set they play and the prefix of its states (none for the rotating
// kinds). Kinds that share a set differ by the axis they face.
struct EnemyLook {
  std::string_view set, prefix;
};

inline const platform::AnimationClip* EnemyClip(EnemyLook look, std::string_view state,
                                                std::string_view facing) {
  const std::string name =
      std::string(look.prefix) + "_" + std::string(state) + "_" + std::string(facing);
  return ClipNamed(look.set, name);
}

inline constexpr std::string_view kFacingWords[] = {"Side", "Top", "Down"};

// Every look with pictures of its own, and the rotating sentinel, which rests on the plain one's.
inline constexpr EnemyLook kOwnLooks[] = {
    {"EnemyMoving", "EnemyMoving"},
    {"EnemyMovingJumping", "EnemyMovingJumping"},
    {"enemyMovingProyectile_LR", "EnemyMovingProyectile"},
    {"enemyMovingProyectile_Up", "EnemyMovingProyectile"},
    {"enemyMovingProyectile_Down", "EnemyMovingProyectile"},
    {"EnemyStatic", "EnemyStatic"},
    {"EnemyStatic_Firewall", "EnemyStatic_Firewall"},
    {"EnemyStatic_Proyectile", "EnemyStatic_Proyectile"},
    {"enemyStaticRotates_Proyectile", ""},
    {"EnemyStaticDefense", "EnemyStaticDefense"},
    {"EnemyStaticDefense180", "EnemyStaticDefense180"},
    {"EnemyStaticDual", "EnemyStaticDual"},
};
inline constexpr EnemyLook kRotating{"enemyStaticRotates", ""};

// Every look with pictures of its own, and the rotating sentinel.
inline std::vector<EnemyLook> AllLooks() {
  std::vector<EnemyLook> looks(std::begin(kOwnLooks), std::end(kOwnLooks));
  looks.push_back(kRotating);
  return looks;
}

}  // namespace art_data
