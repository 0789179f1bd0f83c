/*
 * Builds the pieces menu scenes share: audio, camera, backdrop, canvas, and the widgets and
 * overlays under that canvas. The backdrop takes two steps: BuildBackdropLayers creates the
 * renderers, then DressBackdropLayers gives them an area's pictures, so a change of area needs no
 * new objects. Both steps and BackdropLayerPath read kLayers, which ties each child's index to its
 * name, place, picture and draw order. The overlays start hidden and are built with the canvas as
 * their parent.
 */
#include "screens/menu_scene_kit.h"

#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/sound_catalogue.h"
#include "menus/saving_indicator.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_general_button.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_camera_builder.h"
#include "scenes/level_resources.h"
#include "scenes/menu_entry_button.h"
#include "scenes/scene_object_kit.h"
#include "screens/menu_layout.h"

namespace skarnwell::menu_kit {

namespace {

using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::Picture;
using scene_kit::RectOf;
using scene_kit::Stretch;

// As the levels: the whole board with a cell of margin fits, at 36 pixels per unit.
constexpr int kReferenceWidth = 396;
// At 36 pixels a unit this is 396 / 36 = 11 units wide and 216 / 36 = 6 units high.
constexpr int kReferenceHeight = 216;
constexpr platform::Color kNight{0.04f, 0.05f, 0.1f, 1};

// One row for each backdrop child. The row's index plus 1 is the child's index, so moving or
// inserting a row also shifts which child gets which picture and path.
struct LayerPlace {
  const char* suffix;
  // The picture index is independent of the row: the sixth row takes picture 6, and no row takes
  // 5, the shore.
  int picture;  // index into BackdropPictures: stars, haze, moon, far, near, shore, water, front
  Vector2 at;
  Vector2 tiled;  // {0, 0}: drawn once; a height of 0: one picture high
  int order;
};

// Children 1..7, farthest first, placed on the view's centre as in the levels.
constexpr LayerPlace kLayers[] = {
    {"Layer01", 0, {0, 0}, {40, 40}, -1030},     {"Layer01A", 1, {0, -0.5f}, {40, 0}, -1029},
    {"Layer01Moon", 2, {4.9f, 1.5f}, {}, -1028}, {"Layer02", 3, {0, 0}, {24, 0}, -1020},
    {"Layer03", 4, {0, 0}, {24, 0}, -1010},      {"Layer04", 6, {0, -0.4f}, {28, 20}, -1006},
    {"Layer05", 7, {0, -3.35f}, {40, 0}, -100},
};

// Pads to the width used in the sprite paths: 3 gives "03", 12 stays "12".
std::string TwoDigits(int number) {
  return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

// The level backdrops' pictures answer to the layer paths too, so the screens name them as
// their own.
void AliasPicture(platform::Resources& resources, const std::string& path,
                  const std::string& original) {
  const platform::Sprite* source = resources.LoadSprite(original);
  // Without a loaded picture and its pixels nothing is registered under the new path.
  if (source == nullptr || source->rgba == nullptr) return;
  // The loaded sprite is const and keeps its own path, so the alias is a copy with only the path
  // changed.
  platform::Sprite copy = *source;
  copy.path = path;
  resources.RegisterSprite(std::move(copy));
}

}  // namespace

void BuildAudio(platform::Scene& scene) {
  SceneObject& object = scene.CreateObject("AudioManager");
  ConfigureDefaultSounds(object.AddComponent<AudioManager>(), scene.GetEngine().Audio());
}

SceneObject& BuildCamera(platform::Scene& scene) {
  SceneObject& camera = scene.CreateObject("MainCamera");
  camera.SetLocalPosition({0, 0, -10});
  camera.AddComponent<platform::OrthographicCamera>().SetBackgroundColor(kNight);
  camera.AddComponent<platform::PixelPerfectCamera>(kReferenceWidth, kReferenceHeight);
  return camera;
}

// The child must be 1 to 7, since it indexes kLayers unchecked. Area 3, child 3 reads row 2 and
// gives "Sprites/Backgrounds/Area03/backgroundArea03Layer01Moon".
std::string BackdropLayerPath(int area, int child) {
  const std::string nn = TwoDigits(area);
  return "Sprites/Backgrounds/Area" + nn + "/backgroundArea" + nn + kLayers[child - 1].suffix;
}

void BuildBackdropLayers(SceneObject& parent) {
  // The plane takes index 0, which puts the layers at 1 to 7. This holds only if the parent has no
  // children yet; DressBackdropLayers finds the layers by index, not by name.
  SceneObject& plane = parent.CreateChild("BackdropPlane");
  scene_kit::Sprite(plane);
  for (const LayerPlace& layer : kLayers) {
    SceneObject& child = parent.CreateChild(std::string("BackdropLayer") + layer.suffix);
    child.SetLocalPosition({layer.at.x, layer.at.y, 0});
    scene_kit::Sprite(child).SetSortingOrder(layer.order);
  }
}

// Expects the children made by BuildBackdropLayers: each one from index 1 must carry a
// SpriteRenderer. Child 0, the plane, is left as it is, and a parent with fewer children is
// dressed only as far as they go.
void DressBackdropLayers(SceneObject& layers, int area) {
  platform::Resources& resources = layers.GetEngine().GetResources();
  const std::vector<std::string> pictures = BackdropPictures(area);
  for (int child = 1; child <= 7 && child < static_cast<int>(layers.ChildCount()); ++child) {
    const LayerPlace& layer = kLayers[child - 1];
    const std::string path = BackdropLayerPath(area, child);
    // The alias has to be registered before the LoadSprite below asks for the same path.
    AliasPicture(resources, path, pictures[static_cast<std::size_t>(layer.picture)]);
    auto* renderer =
        layers.Child(static_cast<std::size_t>(child))->GetComponent<platform::SpriteRenderer>();
    renderer->SetSprite(resources.LoadSprite(path));
    const platform::Sprite* sprite = renderer->GetSprite();
    // A layer without a tiled width, such as the moon, keeps its single drawing; a missing sprite
    // has no height to work from.
    if (layer.tiled.x <= 0 || sprite == nullptr) continue;
    const float height = static_cast<float>(sprite->height) / platform::kPixelsPerUnit;
    // Layer01A asks for {40, 0}: with a picture 72 pixels high at 36 pixels a unit, it is tiled
    // over {40, 2}. Layer04 gives its own height and keeps {28, 20}.
    renderer->SetTiledSize({layer.tiled.x, layer.tiled.y > 0 ? layer.tiled.y : height});
  }
}

// MenuLayout goes on last, because it looks up the Canvas on this same object and reads its scale
// factor to choose the shape.
SceneObject& BuildCanvas(platform::Scene& scene) {
  SceneObject& canvas = scene.CreateObject("UICanvas");
  canvas.AddComponent<platform::RectTransform>();
  auto& uiCanvas = canvas.AddComponent<platform::Canvas>();
  auto& scaler = canvas.AddComponent<UICanvasScaler>();
  scaler.uiCanvasScaler = &uiCanvas;
  // Gives the scaler the menu entry's height as its smallest button, so both follow the same
  // constant.
  scaler.smallestButton = kMenuEntryHeight;
  canvas.AddComponent<MenuLayout>();
  return canvas;
}

// Returns the object it was given, so that calls can be nested, as the loading and saving
// indicators do.
SceneObject& Place(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  platform::RectTransform& rect = RectOf(object);
  rect.SetAnchor(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

SceneObject& Frame(SceneObject& parent, std::string name) {
  SceneObject& frame = parent.CreateChild(std::move(name));
  frame.AddComponent<platform::RectTransform>();
  return Stretch(frame);
}

SceneObject& Image(SceneObject& parent, std::string name, std::string_view picture) {
  return Picture(Decoration(scene_kit::WidgetChild(parent, std::move(name))), picture);
}

SceneObject& MenuButton(SceneObject& parent, std::string name, const LevelResources& resources,
                        std::string_view table, std::string_view key) {
  // Inset so the words keep their size on the taller entries of a phone.
  UIGeneralButton& look = BuildMenuEntryButton(parent, std::move(name), resources, {-16, -14});
  // The label is bound to a string table and key rather than given fixed words, so the caller
  // passes a key, not text.
  look.buttonText->Bind(std::string(table), std::string(key));
  return look.Owner();
}

// Creates the button, then fills in the pointers that UIGeneralButtonCorner holds to its
// background, halo, icon and their animation players. A new part needs both its child object and
// its field in the look set here.
SceneObject& CornerButton(SceneObject& parent, std::string name, const LevelResources& resources,
                          std::string_view icon) {
  SceneObject& object =
      scene_kit::AnimatedWidgetChild(parent, std::move(name), resources, "UIButtons");
  object.AddComponent<platform::Button>();
  auto& look = object.AddComponent<UIGeneralButtonCorner>();
  look.buttonBackground = &Picture(
      object, "UI/General/UIButtonCorners/UIButtonCorners_OnEnter/UIButtonCorners_OnEnter_00");
  look.buttonAnimator = object.GetComponent<platform::AnimationPlayer>();
  // The halo behind, then the icon.
  SceneObject& halo = Stretch(
      scene_kit::AnimatedWidgetChild(object, "ButtonIndication", resources, "UIButtons"), {8, 8});
  Picture(Decoration(halo), "UI/General/UIButtonCorners/UIButtonCorners_Indication");
  look.buttonIndicationImage = scene_kit::ImageOf(halo);
  look.buttonIndicationAnimator = scene_kit::PlayerOf(halo);
  SceneObject& image = Stretch(scene_kit::WidgetChild(object, "ButtonIcon"), {-16, -16});
  Picture(Decoration(image), icon);
  look.buttonImage = scene_kit::ImageOf(image);
  look.selectedSpecialButtonColor = {1, 1, 1, 1};
  return object;
}

SceneObject& Label(SceneObject& parent, std::string name, std::string_view table,
                   std::string_view key) {
  platform::TextLabel& label = scene_kit::TextChild(parent, std::move(name));
  label.Bind(std::string(table), std::string(key));
  return label.Owner();
}

// Builds a full-size cover with an 80 by 80 indicator in its centre, and hands both to the
// UILoadingScreen. The root, cover and indicator all start with alpha 0 as well as under a hidden
// object, so showing the root alone reveals nothing until their alpha is raised.
UILoadingScreen& BuildLoadingScreen(SceneObject& canvas, const LevelResources& resources) {
  SceneObject& screen = scene_kit::HiddenChild(canvas, "UILoadingScreen");
  scene_kit::Widget(screen).SetColor({1, 1, 1, 0});
  Stretch(screen);
  auto& loading = screen.AddComponent<UILoadingScreen>();
  SceneObject& cover = Stretch(scene_kit::AnimatedWidgetChild(screen, "LoadingScreenBackground",
                                                              resources, "UILoadingScreen"));
  // The cover already has the camera's background colour, so only its alpha has to change to fade
  // to night.
  scene_kit::ImageOf(cover)->SetColor(kNight.WithAlpha(0));
  loading.loadingScreenBackground = &cover;
  SceneObject& indicator = scene_kit::AnimatedWidgetChild(screen, "LoadingScreenIndicator",
                                                          resources, "UILoadingScreen");
  Picture(Decoration(Place(indicator, {0.5f, 0.5f}, {}, {80, 80})),
          "UI/LoadingScreen/LoadingIndicator_00");
  scene_kit::ImageOf(indicator)->SetColor({1, 1, 1, 0});
  loading.loadingScreenIndicator = &indicator;
  return loading;
}

// Returns the icon, which carries the SavingIndicator component, and not the hidden container
// around it; the container is the icon's parent.
SceneObject& BuildSavingIndicator(SceneObject& canvas, const LevelResources& resources) {
  SceneObject& saving = scene_kit::HiddenChild(canvas, "SavingIndicatorContainer");
  Stretch(scene_kit::Widget(saving).Owner());
  // The container's own image stays transparent, leaving the icon as the visible part.
  scene_kit::ImageOf(saving)->SetColor({1, 1, 1, 0});
  Decoration(saving);
  SceneObject& icon =
      scene_kit::AnimatedWidgetChild(saving, "SavingIndicator", resources, "SavingIndicator");
  // Anchored to a corner of the container, with the position moving it 30 units inwards on both
  // axes.
  Picture(Decoration(Place(icon, {1, 0}, {-30, 30}, {28, 28})),
          "UI/PauseAndGameOver/SavingIndicator_00");
  icon.AddComponent<SavingIndicator>();
  return icon;
}

}  // namespace skarnwell::menu_kit
