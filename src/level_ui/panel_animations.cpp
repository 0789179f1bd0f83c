/*
 * Both helpers quietly do nothing when their target is missing: an object without an animation
 * player, or a level without an audio manager, needs no check by the caller.
 */
#include "level_ui/panel_animations.h"

#include "audio/audio_manager.h"
#include "platform/animation_player.h"
#include "platform/scene_object.h"

namespace skarnwell::panel_kit {

void RestartAnimation(platform::SceneObject* object, std::string_view state) {
  auto* player = platform::ComponentOf<platform::AnimationPlayer>(object);
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

void PlayPanelSound(std::string_view name) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(name);
}

}  // namespace skarnwell::panel_kit
