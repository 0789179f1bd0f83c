#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace skarnwell {

// The story's pages: one illustration name (under "UI/Interstitials/", or "None" to keep the
// picture on show) and one text key of "Strings_UIInterstitials" per page.
class SceneInterstitials : public platform::Behaviour {
 public:
  static constexpr const char* kStringTable = "Strings_UIInterstitials";

  std::vector<std::string> interstitialListImages;
  std::vector<std::string> interstitialListText;

  void InterstitialsPopulateImagesAndText(std::string image, std::string text);
  // The opening story, four pages.
  void InterstitialsPopulateLevel01();
  // The ending, two pages.
  void InterstitialsPopulateLevel50();
};

}  // namespace skarnwell
