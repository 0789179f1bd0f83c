/*
 * Builds the object tree of the title scene and gives the UITitleScreen on the canvas pointers to
 * the pieces it drives. BuildTitleScreen adds that component first, because the builders write
 * into its fields and their click handlers capture it by reference. Canvas children are made from
 * back to front: title layout, options, sub-menu, start screens, saving icon, loading cover.
 * Positions that depend on the screen's shape are set in Arrange callbacks on the canvas's
 * MenuLayout. Object names and child order are a contract with UITitleScreen, which looks parts up
 * by both.
 */
#include "screens/title/title_screen_builder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus/ui_canvas_scaler.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_loading_screen.h"
#include "menus/ui_review_request_android.h"
#include "platform/animation_player.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"
#include "screens/menu_layout.h"
#include "screens/menu_scene_kit.h"
#include "screens/title/ui_title_screen.h"

namespace skarnwell {

namespace {

using menu_kit::Frame;
using menu_kit::Image;
using menu_kit::Place;
using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::ImageOf;
using scene_kit::Picture;
using scene_kit::PlayerOf;
using scene_kit::RectOf;
using scene_kit::Stretch;

constexpr const char* kTable = UITitleScreen::kStringTable;
constexpr platform::Color kDim{0.04f, 0.05f, 0.1f, 0.7f};
// White with no alpha, for widgets that carry an image but should show only their children.
constexpr platform::Color kClear{1, 1, 1, 0};
constexpr Vector2 kEntry{240, menu_kit::kMenuEntryHeight};
// At this step the 44-unit rows of the title menu stand 6 units apart; the options' step of 46
// leaves 2.
constexpr float kEntryStep = 50;
// Five entries fit the options' panel between its top and the divider at this step.
constexpr float kOptionsEntryStep = 46;
constexpr const char* kBackIcon = "UI/TitleScreen/IconBack";

using Direction = platform::NavigationDirection;

// `from` must already have its Button. The link goes one way, so the way back needs a call of its
// own.
void Link(SceneObject& from, Direction direction, SceneObject* to) {
  from.GetComponent<platform::Button>()->SetNavigation(direction, to);
}

// Entries one under the other, each reaching its neighbours up and down.
void LinkColumn(SceneObject& menu) {
  // The ends are left open: the title menu joins its own two, and UpdateOptionsMenu wraps the
  // options on opening. Testing i + 1 against the count, not i against the count less one, keeps
  // an empty menu from wrapping an unsigned subtraction.
  for (std::size_t i = 0; i < menu.ChildCount(); ++i) {
    if (i > 0) Link(*menu.Child(i), Direction::Up, menu.Child(i - 1));
    if (i + 1 < menu.ChildCount()) Link(*menu.Child(i), Direction::Down, menu.Child(i + 1));
  }
}

// Two choices side by side; up and down move between them as well.
void LinkPair(SceneObject& menu) {
  // The menu must already hold both buttons, as children 0 and 1. The first's Left and Up and the
  // second's Right and Down get no link here, so the pair does not wrap round.
  SceneObject* first = menu.Child(0);
  SceneObject* second = menu.Child(1);
  for (Direction direction : {Direction::Right, Direction::Down}) Link(*first, direction, second);
  for (Direction direction : {Direction::Left, Direction::Up}) Link(*second, direction, first);
}

// Faded in by its panel's opening (the title screen's clips).
SceneObject& Fading(SceneObject& object, const LevelResources& resources) {
  // FadeInContent in the controller plays only on objects whose player has a set with the fade
  // clip, so a text or icon that is cleared before its panel opens needs this player to come back
  // into view.
  object.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("TitleScreen"));
  return object;
}

// The layout of the canvas `object` lies on.
MenuLayout& LayoutOf(SceneObject& object) {
  // The climb starts at the object itself and has no stop at the root, so the object must already
  // hang below a canvas that carries a MenuLayout.
  SceneObject* at = &object;
  while (at->GetComponent<MenuLayout>() == nullptr) at = at->Parent();
  return *at->GetComponent<MenuLayout>();
}

// A label from the title's string table. Callers that pass an empty position and size set both in
// an Arrange callback, where the shape is known.
SceneObject& Text(SceneObject& parent, std::string name, std::string_view key, Vector2 anchor,
                  Vector2 position, Vector2 size) {
  return Place(menu_kit::Label(parent, std::move(name), kTable, key), anchor, position, size);
}

// The backdrop and the glows stand in the scene itself, not on the canvas, so no Arrange callback
// here moves them.
void BuildBackground(platform::Scene& scene, UITitleScreen& title,
                     const LevelResources& resources) {
  SceneObject& background = scene.CreateObject("TitleScreenBackground");
  scene_kit::Animated(background, resources, "TitleScreen");
  menu_kit::BuildBackdropLayers(background);
  // Dressing fills children 1..7, so it has to follow BuildBackdropLayers. The title uses the
  // pictures of area 1.
  menu_kit::DressBackdropLayers(background, 1);
  title.titleScreenBackground = &background;
  // Will-o'-the-wisps over the marsh, faded in by the title's start.
  SceneObject& glows = scene.CreateObject("TitleScreenBackgroundGlows");
  constexpr Vector2 kGlows[] = {
      {-4.2f, -1.2f}, {-2.6f, -2.1f}, {3.1f, -1.6f}, {4.6f, -0.8f}, {0.9f, -2.4f}};
  int n = 1;
  for (Vector2 at : kGlows) {
    SceneObject& glow = glows.CreateChild(scene_kit::Numbered("Glow", n++));
    glow.SetLocalPosition({at.x, at.y, 0});
    // Each glow flickers on its own player from the start. SetUpTitleScreen clears the sprite's
    // alpha but leaves this player enabled.
    scene_kit::Animated(glow, resources, "TitleScreen").Play("TitleScreenGlow_Flicker");
    scene_kit::Sprite(glow, "Sprites/TitleScreen/Glow").SetSortingOrder(-90);
  }
  title.titleScreenBackgroundGlows = &glows;
}

// The logo's parts at full size; a portrait screen narrower than the word draws them smaller.
struct LogoPart {
  // Borrowed from the scene, which must outlive the layout callback that holds the part.
  SceneObject* object;
  // The offset from the group's centre and the extent, both in canvas units before the Tall scale.
  Vector2 at, size;
};

// The four parts are made back to front: glow, moon, effect, word. The moon's player is also
// handed to the controller as an animator, because the moon has start, hide and show clips of its
// own.
void BuildLogo(SceneObject& layout, UITitleScreen& title, const LevelResources& resources) {
  SceneObject& group = Frame(layout, "TitleScreenLogo");
  SceneObject& glow =
      Fading(Image(group, "LogoMoonGlow", "UI/TitleScreen/LogoMoonGlow"), resources);
  SceneObject& moon = scene_kit::AnimatedWidgetChild(group, "LogoMoon", resources, "TitleScreen");
  Picture(Decoration(moon), "UI/TitleScreen/LogoMoon");
  SceneObject& effect = Fading(Image(group, "LogoEffect", "UI/TitleScreen/LogoEffect"), resources);
  SceneObject& logo = Fading(Image(group, "Logo", "UI/TitleScreen/Logo"), resources);
  // Glow and moon share the centre (150, 28), so the 120-unit glow shows 24 units round the
  // 72-unit moon on every side.
  const std::vector<LogoPart> parts{{&glow, {150, 28}, {120, 120}},
                                    {&moon, {150, 28}, {72, 72}},
                                    {&effect, {-150, 30}, {48, 84}},
                                    {&logo, {0, -6}, {420, 72}}};
  // The vector is copied into the callback because it dies with this function, while the callback
  // is run for later shapes too. The group is a scene object, so a reference to it is enough.
  LayoutOf(layout).Arrange([&group, parts](MenuShape shape) {
    // Offsets and sizes shrink together, so the parts keep their places relative to each other: at
    // 0.8 the word goes from 420 by 72 to 336 by 57.6, and the moon's offset from 150 to 120.
    const float k = shape == MenuShape::Tall ? 0.8f : 1;
    Place(group, {0.5f, 1}, {0, shape == MenuShape::Tall ? -200.0f : -120.0f}, {440 * k, 150});
    for (const LogoPart& part : parts) {
      Place(*part.object, {0.5f, 0.5f}, {part.at.x * k, part.at.y * k},
            {part.size.x * k, part.size.y * k});
    }
  });
  title.logoMoonGlow = ImageOf(glow);
  title.logoMoon = ImageOf(moon);
  title.logoMoonAnimator = PlayerOf(moon);
  title.logoEffect = ImageOf(effect);
  title.logo = ImageOf(logo);
}

void BuildTitleMenu(SceneObject& layout, UITitleScreen& title, const LevelResources& resources) {
  // The height is one entry plus one step, 44 + 50 = 94, which is exactly two rows.
  SceneObject& menu =
      Place(Frame(layout, "TitleScreenMenu"), {0.5f, 0.5f}, {0, -70}, {260, kEntry.y + kEntryStep});
  auto entry = [&](std::string name, const char* key, float row) {
    // The name is more than a label: UITitleScreenButtonSelectionVerifier compares it to decide
    // what confirm does.
    SceneObject& button = menu_kit::MenuButton(menu, std::move(name), resources, kTable, key);
    // Measured from the menu's top edge to the entry's centre: row 0 sits at -22 and row 1 at -72,
    // whose lower edge is -94, the menu's bottom.
    Place(button, {0.5f, 1}, {0, -kEntry.y / 2 - row * kEntryStep}, kEntry);
    return &button;
  };
  SceneObject* start = entry("TitleScreenButtonGameStart", "UITITLESCREEN_MENU_START", 0);
  SceneObject* options = entry("TitleScreenButtonOptions", "UITITLESCREEN_MENU_OPTIONS", 1);
  // Runs once both entries are children, as it links whatever the menu holds at that moment.
  LinkColumn(menu);
  Link(*start, Direction::Up, options);  // the two entries wrap round
  Link(*options, Direction::Down, start);
  start->GetComponent<platform::Button>()->AddClickHandler(
      [&title] { title.LoadLevelSelectionScreen(); });
  // The true marks a pointer press, after which no entry is left selected; the key path calls the
  // same method with false.
  options->GetComponent<platform::Button>()->AddClickHandler(
      [&title] { title.LoadOptionsScreen(true); });
  title.titleScreenMenu = &menu;
}

void BuildOptions(SceneObject& canvas, UITitleScreen& title, const LevelResources& resources) {
  // Hidden until showOptionsScreen activates it. Its dimmed image stretches over the canvas, and
  // its player runs the background's opening clip.
  SceneObject& options = scene_kit::HiddenChild(canvas, "OptionsScreen");
  Stretch(scene_kit::Widget(options).Owner());
  ImageOf(options)->SetColor(kDim);
  options.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("TitleScreen"));
  title.optionsScreen = &options;

  SceneObject& header =
      scene_kit::AnimatedWidgetChild(options, "OptionsScreenHeader", resources, "TitleScreen");
  Decoration(header);
  // Upright, the back button takes the top left corner, so the header goes under it.
  LayoutOf(options).Arrange([&header](MenuShape shape) {
    // Tall: the header's centre lies 116 below the top, so its 52 units span 90 to 142, clear of
    // the back button, which spans 18 to 78. Otherwise it spans 24 to 76.
    Place(header, {0.5f, 1}, {0, shape == MenuShape::Tall ? -116.0f : -50.0f}, {340, 52});
  });
  ImageOf(header)->SetColor(kClear);
  // The picture must stay child 0 and the text child 1, since OptionsScreenUISetUp reaches them by
  // index.
  Stretch(Image(header, "OptionsScreenHeaderImage",
                "UI/General/UIHeader/UIHeaderOpen/UIHeader_Open_00"));
  Fading(Stretch(menu_kit::Label(header, "OptionsScreenHeaderText", kTable,
                                 "UITITLESCREEN_OPTIONS_NAME"),
                 {-40, -16}),
         resources);
  title.optionsScreenHeader = &header;

  // The panel's children are texts, images and divider, in that order, and OptionsScreenUISetUp
  // clears them as children 0, 1 and 2.
  SceneObject& panel = scene_kit::AnimatedWidgetChild(options, "OptionsScreenControlsContainer",
                                                      resources, "TitleScreen");
  Picture(Decoration(Place(panel, {0.5f, 0.5f}, {0, -30}, {340, 300})),
          "UI/OptionsScreen/OptionsScreenContainer01_Open/OptionsScreenContainer01_Open_00");
  SceneObject& texts = Frame(panel, "OptionsScreenControlsTexts");
  // Two lines of readable text: what each key does, then how to go back.
  SceneObject& hint = Fading(Text(texts, "OptionsScreenControlsHint",
                                  "UITITLESCREEN_OPTIONS_CONTROLS", {0.5f, 0}, {0, 30}, {300, 36}),
                             resources);
  hint.GetComponent<platform::TextLabel>()->SetLineSlots(2);
  SceneObject& images = Frame(panel, "OptionsScreenControlsImages");
  Fading(Place(Image(images, "OptionsScreenControlsMoon", "UI/TitleScreen/LogoMoon"), {0.5f, 1},
               {0, -22}, {24, 24}),
         resources);
  Fading(Place(Image(panel, "OptionsScreenControlsDivider", "UI/TitleScreen/Divider"), {0.5f, 0},
               {0, 56}, {280, 6}),
         resources);
  title.optionsScreenControlsContainer = &panel;

  // Five rows need 44 + 4 * 46 = 228 units. Centred at -6, the menu reaches down to -120. The
  // divider's top edge is at -121, because the panel's bottom is at -180 and the 6-unit divider is
  // centred 56 above it.
  SceneObject& menu = Place(Frame(options, "OptionsScreenMenu"), {0.5f, 0.5f}, {0, -6},
                            {260, kEntry.y + 4 * kOptionsEntryStep});
  // The threat marks entry is a switch: its words say what is saved (ShowThreatMarksOption).
  const char* entries[][2] = {
      {"OptionsScreenButtonSound", "UITITLESCREEN_OPTIONS_SOUND"},
      {"OptionsScreenButtonLanguage", "UITITLESCREEN_OPTIONS_LANGUAGE"},
      {UITitleScreen::kThreatMarksEntry, "UITITLESCREEN_OPTIONS_THREATS_ASKED"},
      {"OptionsScreenButtonResetGame", "UITITLESCREEN_OPTIONS_RESETGAME"},
      {"OptionsScreenButtonCredits", "UITITLESCREEN_OPTIONS_CREDITS"}};
  float row = 0;
  for (const auto& [name, key] : entries) {
    SceneObject& button = menu_kit::MenuButton(menu, name, resources, kTable, key);
    // The row is used and then stepped, so the centres run -22, -68, -114, -160, -206 from the
    // menu's top.
    Place(button, {0.5f, 1}, {0, -kEntry.y / 2 - row++ * kOptionsEntryStep}, kEntry);
  }
  // Named apart from the other entries' words, which are bound to a key once.
  menu.FindChild(UITitleScreen::kThreatMarksEntry)
      ->FindChild("ButtonText")
      ->SetName(UITitleScreen::kThreatMarksText);
  LinkColumn(menu);
  // The index is the row in `entries`: reordering that table means reordering these calls, or the
  // entries would run each other's actions.
  auto bind = [&menu](std::size_t index, auto handler) {
    menu.Child(index)->GetComponent<platform::Button>()->AddClickHandler(handler);
  };
  bind(0, [&title] { title.OptionsSubMenuSound(true); });
  bind(1, [&title] { title.OptionsSubMenuLanguage(true); });
  // This entry changes its setting in place, where the other four open a sub-menu.
  bind(2, [&title] { title.OptionThreatMarksToggle(); });
  bind(3, [&title] { title.OptionsSubMenuResetGame(true); });
  bind(4, [&title] { title.OptionsSubMenuCredits(true); });
  title.optionsScreenMenu = &menu;

  SceneObject& back = menu_kit::CornerButton(options, "OptionsBackButton", resources, kBackIcon);
  // Anchored to the top left corner with its centre 48 in and 48 down, so the 60-unit button keeps
  // 18 units from both edges.
  Place(back, {0, 1}, {48, -48}, {60, 60});
  back.GetComponent<platform::Button>()->AddClickHandler(
      [&title] { title.RemoveOptionsScreenOnClick(); });
  title.optionsBackButton = &back;
}

// Two buttons side by side under the sub-menu's description.
SceneObject& ChoicePair(SceneObject& subMenu, std::string name, const LevelResources& resources,
                        const char* first[2], const char* second[2]) {
  // The group starts hidden and is shown by the OptionsSubMenu method it belongs to, so the pairs
  // can share one panel.
  SceneObject& group = scene_kit::HiddenChild(subMenu, std::move(name));
  group.AddComponent<platform::RectTransform>();
  Stretch(group);
  SceneObject* buttons[2] = {};
  // Comparing the pointers tells which slot is being filled, so `first` becomes child 0 and
  // `second` child 1. The click handlers, LinkPair and the selection marker rely on that order.
  for (const char** choice : {first, second}) {
    buttons[choice == first ? 0 : 1] =
        &menu_kit::MenuButton(group, choice[0], resources, kTable, choice[1]);
  }
  // Side by side, or one above the other where the panel is narrow.
  LayoutOf(subMenu).Arrange([buttons](MenuShape shape) {
    for (int i = 0; i < 2; ++i) {
      // Maps 0 and 1 to -1 and 1, which mirrors the buttons about the centre: 170 units wide at
      // -96 and 96, they leave a gap of 22.
      const auto side = static_cast<float>(2 * i - 1);
      if (shape == MenuShape::Tall) {
        // Centres at -50 and -106 with a height of 44 leave 12 units between the stacked buttons.
        Place(*buttons[i], {0.5f, 0.5f}, {0, -50 - 56 * static_cast<float>(i)}, {220, kEntry.y});
      } else {
        Place(*buttons[i], {0.5f, 0.5f}, {96 * side, -86}, {170, kEntry.y});
      }
    }
  });
  LinkPair(group);
  return group;
}

void BuildCredits(SceneObject& subMenu, UITitleScreen& title, const LevelResources& resources) {
  SceneObject& credits = scene_kit::HiddenChild(subMenu, "OptionsScreenSubMenuCredits");
  credits.AddComponent<platform::RectTransform>();
  Stretch(credits);
  // Texts are child 0 and images child 1 of the credits, because OptionsSubMenuShow restarts each
  // of the two groups with a different clip.
  SceneObject& texts = Frame(credits, "OptionsScreenSubMenuCreditsTexts");
  // The team, then each thing the game is built with and its licence.
  const char* lines[] = {"UITITLESCREEN_CREDITS_TEAM", "UITITLESCREEN_CREDITS_SDL",
                         "UITITLESCREEN_CREDITS_FONT", "UITITLESCREEN_CREDITS_TEXT",
                         "UITITLESCREEN_CREDITS_JSON", "UITITLESCREEN_CREDITS_PNG",
                         "UITITLESCREEN_CREDITS_TOOLS"};
  std::vector<SceneObject*> rows;
  for (const char* key : lines) {
    // Adding 22 skips "UITITLESCREEN_CREDITS_", so the first row is named Credits_TEAM. A key
    // added to the list must carry the same prefix.
    rows.push_back(&Fading(
        Text(texts, std::string("Credits_") + (key + 22), key, {0.5f, 0.5f}, {}, {}), resources));
  }
  SceneObject& images = Frame(credits, "OptionsScreenSubMenuCreditsImages");
  SceneObject& hero =
      scene_kit::AnimatedWidgetChild(images, "CreditsHero", resources, "TitleScreen");
  Picture(Decoration(hero), "Sprites/Hero/Idle");
  SceneObject& moon =
      scene_kit::AnimatedWidgetChild(images, "CreditsMoon", resources, "TitleScreen");
  Picture(Decoration(moon), "UI/TitleScreen/LogoMoon");
  // The row pointers are copied, as the local vector is gone by the time the shape changes.
  LayoutOf(subMenu).Arrange([rows, &hero, &moon](MenuShape shape) {
    const bool tall = shape == MenuShape::Tall;
    // Seven rows of 18 units go down from here: Tall runs from 60 to -96 in steps of 26, otherwise
    // from 44 to -88 in steps of 22.
    float y = tall ? 60 : 44;
    for (SceneObject* row : rows) {
      Place(*row, {0.5f, 0.5f}, {0, y}, {tall ? 350.0f : 420.0f, 18});
      y -= tall ? 26 : 22;
    }
    const float x = tall ? 150 : 186;
    const float top = tall ? 150 : 100;
    // The hero keeps to the lower left, clear of the back button.
    Place(hero, {0.5f, 0.5f}, {-x, tall ? -160.0f : -112.0f}, {36, 36});
    // On the right, away from the back button in the panel's top left corner.
    Place(moon, {0.5f, 0.5f}, {x, top}, {30, 30});
  });
  title.optionsScreenSubMenuCredits = &credits;
}

void BuildSubMenu(SceneObject& canvas, UITitleScreen& title, const LevelResources& resources) {
  // One panel serves sound, language, reset and credits: each is a group laid over the same
  // background and container, and the controller swaps the group, the heading and the description.
  SceneObject& subMenu = scene_kit::HiddenChild(canvas, "OptionsScreenSubMenu");
  subMenu.AddComponent<platform::RectTransform>();
  Stretch(subMenu);
  title.optionsScreenSubMenu = &subMenu;

  SceneObject& background = Stretch(scene_kit::AnimatedWidgetChild(
      subMenu, "OptionsScreenSubMenuBackground", resources, "TitleScreen"));
  ImageOf(background)->SetColor(kDim);  // keeps clicks off the options behind
  title.optionsScreenSubMenuBackground = &background;

  SceneObject& container = scene_kit::AnimatedWidgetChild(subMenu, "OptionsScreenSubMenuContainer",
                                                          resources, "TitleScreen");
  Picture(Decoration(container),
          "UI/OptionsScreen/OptionsScreenContainer01_Open/OptionsScreenContainer01_Open_00");
  // Heading and description must stay children 0 and 1 of the container, since
  // OptionsSubMenuContainerSetup clears them by index. The sound keys hold only until
  // OptionsSubMenuShow finds the labels by name and binds the right ones.
  SceneObject& heading = Fading(Text(container, "OptionsScreenSubMenuTitle",
                                     "UITITLESCREEN_SUBMENU_SOUND_NAME", {0.5f, 1}, {}, {}),
                                resources);
  // Two rows, so a question and its warning each have a line.
  SceneObject& description =
      Fading(Text(container, "OptionsScreenSubMenuDescription",
                  "UITITLESCREEN_SUBMENU_SOUND_DESCRIPTION", {0.5f, 1}, {}, {}),
             resources);
  description.GetComponent<platform::TextLabel>()->SetLineSlots(2);
  title.optionsScreenSubMenuContainer = &container;

  // Under the buttons, so the chosen one shows its frame round it.
  SceneObject& marker = scene_kit::AnimatedWidgetChild(
      subMenu, "OptionsScreenSubMenuSelectedIndicator", resources, "UIButtons");
  // A choice beside its neighbour is 170 by 44, so 184 by 56 shows 7 units at each side and 6
  // above and below.
  Picture(Decoration(Place(marker, {0.5f, 0.5f}, {}, {184, kEntry.y + 12})),
          "UI/TitleScreen/ChoiceMarker");
  marker.SetActive(false);
  title.optionsScreenSubMenuSelectedIndicator = &marker;

  // Each pair is the button's object name and its text key. The controller's selection verifiers
  // compare these names.
  const char* soundOn[2] = {"OptionsScreenSubMenuButton_Sound_On", "UITITLESCREEN_SOUND_ON"};
  const char* soundOff[2] = {"OptionsScreenSubMenuButton_Sound_Off", "UITITLESCREEN_SOUND_OFF"};
  const char* english[2] = {"OptionsScreenSubMenuButton_Loc_en", "UITITLESCREEN_LANGUAGE_EN"};
  const char* spanish[2] = {"OptionsScreenSubMenuButton_Loc_es", "UITITLESCREEN_LANGUAGE_ES"};
  const char* yes[2] = {"OptionsScreenSubMenuButton_Reset_Yes", "UITITLESCREEN_RESET_YES"};
  const char* no[2] = {"OptionsScreenSubMenuButton_Reset_No", "UITITLESCREEN_RESET_NO"};
  SceneObject& sound =
      ChoicePair(subMenu, "OptionsScreenSubMenuSound", resources, soundOn, soundOff);
  SceneObject& language =
      ChoicePair(subMenu, "OptionsScreenSubMenuLanguage", resources, english, spanish);
  SceneObject& reset = ChoicePair(subMenu, "OptionsScreenSubMenuResetGame", resources, yes, no);
  auto bind = [](SceneObject& group, std::size_t index, auto handler) {
    group.Child(index)->GetComponent<platform::Button>()->AddClickHandler(handler);
  };
  // Child 0 is on and child 1 off, matching the stored setting (0 on, 1 off), which therefore
  // doubles as the marker's index.
  bind(sound, 0, [&title] { title.OptionSubMenuSoundOn(true); });
  bind(sound, 1, [&title] { title.OptionSubMenuSoundOff(); });
  // The argument is both the locale number and the child's index in this pair.
  bind(language, 0, [&title] { title.OptionSubMenuLanguageChange(0); });
  bind(language, 1, [&title] { title.OptionSubMenuLanguageChange(1); });
  bind(reset, 0, [&title] { title.OptionSubMenuResetGameVerify(true); });
  bind(reset, 1, [&title] { title.OptionSubMenuResetGameCancel(true); });
  title.optionsScreenSubMenuSound = &sound;
  title.optionsScreenSubMenuLanguage = &language;
  title.optionsScreenSubMenuResetGame = &reset;
  // Made after the container and before the back button, so the credits lie over the panel and the
  // button over the credits.
  BuildCredits(subMenu, title, resources);

  SceneObject& back =
      menu_kit::CornerButton(subMenu, "OptionsSubMenuBackButton", resources, kBackIcon);
  // Upright the panel is narrower and taller; its back button keeps to its top left corner.
  LayoutOf(subMenu).Arrange([&container, &heading, &description, &back, &marker](MenuShape shape) {
    const bool tall = shape == MenuShape::Tall;
    const Vector2 size = tall ? Vector2{370, 400} : Vector2{460, 290};
    Place(container, {0.5f, 0.5f}, {}, size);
    // Tall: the heading spans 57 to 83 below the panel's top, under the back button, which ends at
    // 50.
    Place(heading, {0.5f, 1}, {0, tall ? -70.0f : -30.0f}, {tall ? 300.0f : 380.0f, 26});
    Place(description, {0.5f, 1}, {0, tall ? -116.0f : -72.0f}, {size.x - 50, 40});
    // The centre lies 24 in from the panel's corner, at (-161, 176) when Tall and (-206, 121)
    // otherwise, so the 52-unit button overhangs the edges by 2.
    Place(back, {0.5f, 0.5f}, {-size.x / 2 + 24, size.y / 2 - 24}, {52, 52});
    // Only the size follows the shape here; OptionsSubMenuButtonSelected copies the place from the
    // choice. 234 is the Tall choice's 220 plus the same 7 at each side.
    RectOf(marker).SetSizeDelta({tall ? 234.0f : 184.0f, kEntry.y + 12});
  });
  back.GetComponent<platform::Button>()->AddClickHandler(
      [&title] { title.OptionsSubMenuHideVerifier(true); });
  title.optionsSubMenuBackButton = &back;
}

void BuildStartScreens(SceneObject& canvas, UITitleScreen& title, const LevelResources& resources) {
  // An opaque cover over the title and the options, hidden until SetUpStartScreens shows it. On a
  // return from another scene it stays hidden.
  SceneObject& screens = scene_kit::HiddenChild(canvas, "StartScreens");
  Stretch(scene_kit::Widget(screens).Owner());
  ImageOf(screens)->SetColor({0.02f, 0.025f, 0.05f, 1});
  screens.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("TitleStartScreens"));
  // A click anywhere speeds the pages up; keys do it through the title's key handling.
  screens.AddComponent<platform::Button>().AddClickHandler(
      [&title] { title.SkipTitleStartScreens(true); });
  title.startScreens = &screens;

  // The pages must stay children 0 and 1, because StartScreensActiveVerifier swaps them by index.
  SceneObject& first =
      scene_kit::AnimatedWidgetChild(screens, "StartScreenPage01", resources, "TitleStartScreens");
  Decoration(Stretch(first));
  ImageOf(first)->SetColor(kClear);
  Place(Image(first, "StartScreenMoon", "UI/TitleScreen/LogoMoon"), {0.5f, 0.5f}, {0, 50},
        {60, 60});
  SceneObject& studio =
      Text(first, "StartScreenStudio", "UITITLESCREEN_START_STUDIO", {0.5f, 0.5f}, {}, {});
  SceneObject& second =
      scene_kit::AnimatedWidgetChild(screens, "StartScreenPage02", resources, "TitleStartScreens");
  Decoration(Stretch(second));
  ImageOf(second)->SetColor(kClear);
  // Inactive at first, so the first page shows alone until the swap.
  second.SetActive(false);
  SceneObject& saving =
      Text(second, "StartScreenSaving", "UITITLESCREEN_START_SAVING", {0.5f, 0.5f}, {}, {});
  SceneObject& savingMore = Text(second, "StartScreenSavingMore", "UITITLESCREEN_START_SAVING_MORE",
                                 {0.5f, 0.5f}, {}, {});
  // The lines keep inside a narrow screen, so their words are measured against what shows.
  LayoutOf(screens).Arrange([&studio, &saving, &savingMore](MenuShape shape) {
    const float width = shape == MenuShape::Tall ? 370 : 560;
    Place(studio, {0.5f, 0.5f}, {0, -20}, {std::min(width, 480.0f), 24});
    Place(saving, {0.5f, 0.5f}, {0, 20}, {width, 18});
    Place(savingMore, {0.5f, 0.5f}, {0, -6}, {width, 18});
  });
  SceneObject& demo =
      scene_kit::AnimatedWidgetChild(second, "SavingIndicatorDemo", resources, "TitleStartScreens");
  Picture(Decoration(Place(demo, {0.5f, 0.5f}, {0, -50}, {28, 28})),
          "UI/PauseAndGameOver/SavingIndicator_00");
  // Blinks on a player of its own, apart from the page's; RemoveStartScreens turns it off with the
  // rest.
  PlayerOf(demo)->Play("SavingIndicatorDemo_Blink");
  title.savingIndicatorDemo = &demo;
}

}  // namespace

void BuildTitleScreen(platform::Scene& scene) {
  const LevelResources& resources = LevelResources::Of(scene.GetEngine());
  menu_kit::BuildAudio(scene);
  SceneObject& camera = menu_kit::BuildCamera(scene);
  SceneObject& canvas = menu_kit::BuildCanvas(scene);
  // The scaler is given the camera's pixel-perfect component, which is why the camera is built
  // first.
  canvas.GetComponent<UICanvasScaler>()->pixelPerfectMainCamera =
      camera.GetComponent<platform::PixelPerfectCamera>();
  // Has to exist before the builders run, since they fill its fields and bind handlers that keep
  // this reference.
  auto& title = canvas.AddComponent<UITitleScreen>();
  // On the same object as the title, where UITitleScreen::Start looks for it.
  canvas.AddComponent<UIReviewRequest_Android>();
  title.uICanvas = canvas.GetComponent<platform::Canvas>();
  BuildBackground(scene, title, resources);

  // Logo and menu hang below this one object, so ShowTitleLayout can hide them as its children
  // while the object, and with it the title's animator, stays active.
  SceneObject& layout = Stretch(
      scene_kit::AnimatedWidgetChild(canvas, "TitleScreenLayout", resources, "TitleScreen"));
  Decoration(layout);
  ImageOf(layout)->SetColor(kClear);
  title.titleScreenAnimator = PlayerOf(layout);
  BuildLogo(layout, title, resources);
  BuildTitleMenu(layout, title, resources);
  // The order from here on sets what covers what: the sub-menu over the options, the start screens
  // over both, the loading cover over everything.
  BuildOptions(canvas, title, resources);
  BuildSubMenu(canvas, title, resources);
  BuildStartScreens(canvas, title, resources);
  title.savingIndicator = &menu_kit::BuildSavingIndicator(canvas, resources);
  title.loadingScreen = &menu_kit::BuildLoadingScreen(canvas, resources);
}

}  // namespace skarnwell
