/*
 * Appends story pages to two parallel lists, where entry n of one belongs to entry n of the other.
 * Nothing here empties them, so a second populate call adds its pages after the first.
 */
#include "level_ui/scene_interstitials.h"

#include <utility>

namespace skarnwell {

// Grows both lists together; adding to one alone would pair later texts with wrong pictures.
void SceneInterstitials::InterstitialsPopulateImagesAndText(std::string image, std::string text) {
  interstitialListImages.push_back(std::move(image));
  interstitialListText.push_back(std::move(text));
}

void SceneInterstitials::InterstitialsPopulateLevel01() {
  InterstitialsPopulateImagesAndText("InterstitialImageLevel01_01", "UIINTERSTITIAL_LEVEL01_01");
  InterstitialsPopulateImagesAndText("None", "UIINTERSTITIAL_LEVEL01_02");
  InterstitialsPopulateImagesAndText("None", "UIINTERSTITIAL_LEVEL01_03");
  InterstitialsPopulateImagesAndText("None", "UIINTERSTITIAL_LEVEL01_04");
}

void SceneInterstitials::InterstitialsPopulateLevel50() {
  InterstitialsPopulateImagesAndText("InterstitialImageLevel50_01", "UIINTERSTITIAL_LEVEL50_01");
  InterstitialsPopulateImagesAndText("None", "UIINTERSTITIAL_LEVEL50_02");
}

}  // namespace skarnwell
