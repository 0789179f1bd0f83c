#pragma once

#include <array>
#include <string_view>

namespace platform {
class AudioSystem;
}

namespace skarnwell {

class AudioManager;

struct SoundSpec {
  std::string_view name;
  float length;  // seconds of the default clip
};

struct TrackSpec {
  std::string_view name;
  float length;
  // Seconds before the end at which the next slot starts, so the two copies overlap smoothly.
  float delayOffset;
};

// Every sound the game plays, per family. The clips carry the sound names, so what the mixer
// records reads like the calls the game made.
inline constexpr std::array<TrackSpec, 4> kMusicTracks{{
    {"Skarnwell_MainMenus", 60, 5},
    {"Skarnwell_Area_01", 60, 5},
    {"Skarnwell_Area_02", 60, 8},
    {"Skarnwell_Area_03", 60, 10},
}};

inline constexpr std::array<SoundSpec, 4> kSoundLoops{{
    {"Enemy_Firewall_Loop", 2},
    {"Enemy_Stunned_Loop", 2},
    {"GameScene_PedestalGoal_Active_Loop", 2},
    {"Hero_SpecialSkill_Active_Single_Loop", 2},
}};

inline constexpr std::array<SoundSpec, 3> kSoundsOnce{{
    {"Hero_Start_Sword", 0.8f},
    {"Hero_Start_Sword02", 0.8f},
    {"UI_Alert_Message", 1.0f},
}};

inline constexpr std::array<SoundSpec, 41> kOneShotSounds{{
    {"Enemy_Alert", 0.6f},
    {"Enemy_Attack_01", 0.5f},
    {"Enemy_Attack_02", 0.5f},
    {"Enemy_SpecialEffects_Attack_Explosion", 1.2f},
    {"Enemy_Bump", 0.3f},
    {"Enemy_Defeated", 1.0f},
    {"Enemy_Movement_01", 0.4f},
    {"Enemy_SpecialEffects_Skill01", 1.0f},
    {"Enemy_Stunned_End", 0.5f},
    {"GameScene_EnergyPrism_Active", 1.0f},
    {"GameScene_LevelCompletedUIShow", 1.5f},
    {"GameScene_PedestalGoal_Active", 1.2f},
    {"GameScene_PedestalGoal_Active_Start", 1.0f},
    {"GameScene_PedestalGoal_Active_Idle", 1.0f},
    {"GameScene_SceneStarts", 1.5f},
    {"GameScene_SkillSelection_MenuOpen", 0.5f},
    {"GameScene_SkillSelection_SkillHighlighted", 0.3f},
    {"GameScene_TreasureChestActiveAnimation", 1.2f},
    {"GameScene_Treasure_Lost", 1.0f},
    {"GameScene_Treasure_Obtained", 1.0f},
    {"GameScene_Undo", 0.4f},
    {"Hero_ExitLevel_Default", 1.2f},
    {"Hero_ExitLevel_SpecialSkill", 1.5f},
    {"Hero_Portal_Start", 0.8f},
    {"Hero_Portal_Attack", 0.6f},
    {"Hero_Portal_End", 0.8f},
    {"Hero_SpecialSkill01", 1.0f},
    {"Hero_SpecialSkill02", 1.0f},
    {"Hero_SpecialSkill02B", 1.0f},
    {"Hero_SpecialSkill03", 1.0f},
    {"Hero_SpecialSkill_Active_Start", 0.8f},
    {"Hero_SpecialSkill_Cancel", 0.5f},
    {"Hero_Start", 1.0f},
    // The hero's step and attack play these two as well.
    {"Hero_Move", 0.4f},
    {"Hero_Attack", 0.5f},
    {"UI_CornerButton_Highlighted", 0.3f},
    {"UI_Logo_Start", 1.5f},
    {"UI_MainButton_Highlithed", 0.3f},
    {"UI_MainButton_Selected", 0.4f},
    {"UI_OptionsContainer_Open", 0.5f},
    {"UI_OptionsMenu_Start", 0.8f},
}};

// Registers a clip for every sound and fills the manager's lists: what each scene builder does
// before the manager wakes. The track slots play the music clips in turn and never loop.
void ConfigureDefaultSounds(AudioManager& manager, platform::AudioSystem& audio);

}  // namespace skarnwell
