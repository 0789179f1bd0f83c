#include "menus/saving_indicator.h"

#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/scene_object.h"

namespace skarnwell {

void SavingIndicator::SavingIndicatorStart() {
  if (platform::SceneObject* container = Owner().Parent()) container->SetActive(true);
  auto* player = Owner().GetComponent<platform::AnimationPlayer>();
  if (player == nullptr) return;
  // Restarted so a second save while the icon still shows plays the clip from its start.
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(GetEngine().Store().LastFlushFailed() ? "SavingIndicatorFailed"
                                                     : "SavingIndicatorOn");
}

}  // namespace skarnwell
