#pragma once

namespace platform {
class Scene;
}

namespace skarnwell {

// The scene "TitleScreen": the title backdrop, the logo, the title menu, the options with
// their sub-menus, the start screens, the saving icon and the loading cover.
void BuildTitleScreen(platform::Scene& scene);

}  // namespace skarnwell
