#include "level_ui/ui_scene_interstitials.h"

namespace skarnwell {

bool UISceneInterstitials::InterstitialVerifierStart(int32_t /*levelSelected*/) {
  return false;
}

bool UISceneInterstitials::InterstitialVerifierEnd(int32_t /*levelSelected*/) {
  return false;
}

}  // namespace skarnwell
