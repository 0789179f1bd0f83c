/*
 * Builds two full-screen panels on the level's canvas, the tutorial window and the story pages,
 * both inactive at first. Each builder creates a hidden root, puts the controlling component on
 * it, hangs the visible pieces underneath and stores pointers to them in that component's fields.
 * Buttons are then bound to the component's input methods, and the root is recorded in the canvas
 * registry, since the builders return nothing. BuildLevelInterface calls them after the pause menu
 * and before the loading screen, whose cover has to be drawn over both.
 */
#include "scenes/level_pages_builder.h"

#include <string>

#include "level_ui/panel_arrangement.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "menus/ui_game_canvas.h"
#include "platform/animation_player.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_hud_builder.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::Picture;
using scene_kit::Pin;
using scene_kit::RectOf;
using scene_kit::Stretch;

constexpr std::string_view kTutorialSet = "UISceneTutorials";
constexpr std::string_view kStorySet = "UISceneInterstitials";
// Opaque, so the story backdrop hides the board completely. The tutorial window uses the same
// colour at 0.85 alpha and lets the board show through.
constexpr platform::Color kNight{0.04f, 0.05f, 0.1f, 1};
constexpr platform::Color kTitleGold{0.97f, 0.85f, 0.38f, 1};
constexpr platform::Color kPale{0.9f, 0.93f, 1, 1};

// An animation player of the set on an interface object (no sprite of the world).
void PlaysClips(SceneObject& object, const LevelResources& resources, std::string_view setName) {
  object.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed(setName));
}

platform::TextLabel& Label(SceneObject& parent, std::string name, platform::Color colour) {
  platform::TextLabel& label = scene_kit::TextChild(parent, std::move(name));
  label.SetColor(colour);
  return label;
}

// The object must already carry a platform::Button, as the corner buttons do, because the
// component is used straight away.
void OnClick(SceneObject& button, std::function<void()> handler) {
  button.GetComponent<platform::Button>()->AddClickHandler(std::move(handler));
}

// A panel: its frame, child 0 the picture, child 1 the text block (0 title, 1 text).
SceneObject& TutorialPanel(SceneObject& container, int number, const LevelResources& resources) {
  SceneObject& panel = scene_kit::AnimatedWidgetChild(
      container, scene_kit::Numbered("UISTPanel", number), resources, kTutorialSet);
  // The heights inside the 300-unit frame are budgeted: 10 above the picture, 132 for it, 142 for
  // the text block and 8 below make 292, leaving 8 between picture and text. Growing one means
  // shrinking another. In the block, 26 for the title and 114 for the text use 140 of the 142.
  Decoration(Pin(panel, {0.5f, 0.5f}, {}, {240, 300}));
  Picture(panel, "UI/Tutorials/TutorialPanel");
  Picture(Decoration(Pin(scene_kit::WidgetChild(panel, "UISTPanelImage"), {0.5f, 1}, {0, -10},
                         {220, 132})),
          "UI/Tutorials/TutorialImages/Tutorial_0_Image00");
  // Created after the picture because creation order gives the child indices listed above; a child
  // inserted earlier would shift them.
  SceneObject& block = panel.CreateChild("UISTPanelText");
  block.AddComponent<platform::RectTransform>();
  Pin(block, {0.5f, 0}, {0, 8}, {224, 142});
  platform::TextLabel& title = Label(block, "UISTPanelTitle", kTitleGold);
  Pin(title.Owner(), {0.5f, 1}, {}, {224, 26});
  platform::TextLabel& text = Label(block, "UISTPanelBody", kPale);
  Pin(text.Owner(), {0.5f, 0}, {}, {224, 114});
  text.SetLineSlots(5);
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildTutorialWindow(SceneObject& canvas, UIGameCanvas& registry,
                         const LevelResources& resources) {
  SceneObject& window = scene_kit::HiddenChild(canvas, "UISceneTutorials");
  scene_kit::Widget(window).SetColor({0.04f, 0.05f, 0.1f, 0.85f});
  Stretch(window);
  PlaysClips(window, resources, kTutorialSet);
  auto& tutorials = window.AddComponent<UISceneTutorials>();

  SceneObject& header =
      scene_kit::AnimatedWidgetChild(window, "UISTHeader", resources, kTutorialSet);
  Picture(Pin(header, {0.5f, 1}, {0, -12}, {300, 40}), "UI/Tutorials/TutorialHeader");
  Decoration(header);
  Picture(Decoration(
              Pin(scene_kit::WidgetChild(header, "UISTHeaderMark"), {0, 0.5f}, {10, 0}, {24, 24})),
          "UI/Tutorials/TutorialHeaderMark");
  platform::TextLabel& title = Label(header, "UISTHeaderTitle", kTitleGold);
  Stretch(title.Owner(), {-60, -6});
  // The title gets a player of its own, separate from the one on the header.
  PlaysClips(title.Owner(), resources, kTutorialSet);
  tutorials.UISTHeader = &header;

  SceneObject& container = window.CreateChild("UISTPanelsContainer");
  container.AddComponent<platform::RectTransform>();
  Stretch(container, {0, -40});
  // All three panels start inactive on the same centre point. Activating the window alone
  // therefore shows none of them, and showing several needs them moved apart first, since each is
  // 240 wide.
  for (int n = 1; n <= 3; ++n) TutorialPanel(container, n, resources);
  tutorials.UISTPanelsContainer = &container;

  SceneObject& footer =
      scene_kit::AnimatedWidgetChild(window, "UISTFooter", resources, kTutorialSet);
  Picture(Pin(footer, {0.5f, 0}, {0, 8}, {300, 60}), "UI/Tutorials/TutorialFooter");
  // As high as a corner button, so a finger's size on a phone.
  constexpr Vector2 kButton{56, 56};
  // Measured from the edge each is pinned to, the buttons cover 14 to 70, 122 to 178 and 230 to
  // 286 of the footer's 300 units, with gaps of 52. Their height of 56 fits the footer's 60.
  SceneObject& back =
      BuildCornerButton(footer, "UISTButtonBack", "UI/Tutorials/TutorialIconBack", resources);
  Pin(back, {0, 0.5f}, {14, 0}, kButton);
  SceneObject& close =
      BuildCornerButton(footer, "UISTButtonClose", "UI/Tutorials/TutorialIconClose", resources);
  Pin(close, {0.5f, 0.5f}, {}, kButton);
  SceneObject& next =
      BuildCornerButton(footer, "UISTButtonNext", "UI/Tutorials/TutorialIconNext", resources);
  Pin(next, {1, 0.5f}, {-14, 0}, kButton);
  tutorials.UISTFooter = &footer;
  tutorials.UISTButtonBack = &back;
  tutorials.UISTButtonClose = &close;
  tutorials.UISTButtonNext = &next;
  // The handlers refer to the component itself, not to the local name, so they stay valid after
  // this function returns for as long as the component lives on the window.
  OnClick(back, [&tutorials] { tutorials.InputTutorialBack(); });
  OnClick(close, [&tutorials] { tutorials.InputTutorialClose(); });
  OnClick(next, [&tutorials] { tutorials.InputTutorialNext(); });
  // Keys and pads: left and right from close reach back and next, and return.
  const auto link = [](SceneObject& from, SceneObject* left, SceneObject* right) {
    auto* button = from.GetComponent<platform::Button>();
    button->SetNavigation(platform::NavigationDirection::Left, left);
    button->SetNavigation(platform::NavigationDirection::Right, right);
  };
  link(close, &back, &next);
  // The outer ends get null rather than each other, so the row is not linked into a ring.
  link(back, nullptr, &close);
  link(next, &close, nullptr);
  registry.UISceneTutorials = &window;
}

void BuildStoryPages(SceneObject& canvas, UIGameCanvas& registry, const LevelResources& resources) {
  SceneObject& pages = scene_kit::HiddenChild(canvas, "UISceneInterstitials");
  scene_kit::Widget(pages).SetColor({1, 1, 1, 0});
  Stretch(pages);
  auto& story = pages.AddComponent<UISceneInterstitials>();

  // Shown from the start, so level 1 opens covered; the ending fades it in.
  SceneObject& backdrop =
      scene_kit::AnimatedWidgetChild(pages, "UISIBackground", resources, kStorySet);
  Stretch(backdrop);
  scene_kit::ImageOf(backdrop)->SetColor(kNight);
  story.UISIBackground = &backdrop;

  SceneObject& image = scene_kit::AnimatedWidgetChild(pages, "UISIImage", resources, kStorySet);
  // Picture, text and button in the middle of any screen (ArrangeStoryPages places them).
  Decoration(image);
  // White at zero alpha: invisible until the alpha is raised, and the picture's own colours are
  // then left untinted.
  scene_kit::ImageOf(image)->SetColor({1, 1, 1, 0});
  // This field holds the Image component, while the backdrop, frame and button fields hold scene
  // objects.
  story.UISIImage = scene_kit::ImageOf(image);

  SceneObject& frame =
      scene_kit::AnimatedWidgetChild(pages, "UISIBackgroundTextContainer", resources, kStorySet);
  Picture(Decoration(frame), "UI/Interstitials/InterstitialTextFrame");
  scene_kit::ImageOf(frame)->SetColor({1, 1, 1, 0});
  story.UISIBackgroundTextContainer = &frame;
  platform::TextLabel& text = Label(frame, "UISIText", kPale);
  Stretch(text.Owner(), {-40, -24});
  text.SetLineSlots(4);
  PlaysClips(text.Owner(), resources, kStorySet);
  story.UISIText = &text;

  SceneObject& next = BuildCornerButton(pages, "UISIButtonClose",
                                        "UI/Interstitials/InterstitialIconNext", resources);
  // Inactive separately from the root, so opening the pages does not bring the button up; it has
  // to be activated itself. Although its field is called UISIButtonClose, a click calls
  // InputInterstitialNext.
  next.SetActive(false);
  OnClick(next, [&story] { story.InputInterstitialNext(); });
  story.UISIButtonClose = &next;
  // Must follow the assignments above, because the arrangement is handed only the component and
  // reaches the pieces through its fields. Picture, frame and button are given no place or size
  // before this call.
  ArrangeStoryPages(story, MenuShape::Wide);
  registry.UISceneInterstitials = &pages;
}

}  // namespace skarnwell
