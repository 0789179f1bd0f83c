/*
 * Reads the interface as the player would see it by walking the active objects under each canvas,
 * lowest sorting order first. Canvases gathers the canvases of both scenes, WalkInterface runs a
 * visitor over each of them, and the button list, the text list and the fingerprint are three such
 * visitors, so they agree on what is shown and in what order. Visitors must not add or destroy
 * objects, because the canvas pointers are collected before the first visit.
 */
#include "app/sim_widgets.h"

#include <algorithm>
#include <functional>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using Visit = std::function<void(SceneObject&)>;

// Visits a parent before its children, and an inactive or destroyed object hides its whole
// subtree. The canvas that starts the walk passes false for underCanvas; otherwise it would be
// skipped as a nested one.
void WalkActive(SceneObject& object, const Visit& visit, bool underCanvas) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  // A nested canvas is drawn in its own turn of sorting order.
  if (underCanvas && object.GetComponent<platform::Canvas>() != nullptr) return;
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    WalkActive(*object.Child(i), visit, true);
  }
}

std::vector<SceneObject*> Canvases(platform::Engine& engine) {
  std::vector<SceneObject*> canvases;
  const Visit collect = [&canvases](SceneObject& object) {
    if (object.GetComponent<platform::Canvas>() != nullptr) canvases.push_back(&object);
  };
  std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    collect(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) walk(*object.Child(i));
  };
  for (platform::Scene* scene : {&engine.ActiveScene(), &engine.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) walk(*scene->Root(i));
  }
  // Stable, so canvases of equal order keep the order they were found in: active scene before kept
  // scene, parents before children.
  std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
    return a->GetComponent<platform::Canvas>()->SortingOrder() <
           b->GetComponent<platform::Canvas>()->SortingOrder();
  });
  return canvases;
}

void WalkInterface(platform::Engine& engine, const Visit& visit) {
  for (SceneObject* canvas : Canvases(engine)) WalkActive(*canvas, visit, false);
}

bool Shown(const platform::TextLabel& label) {
  return label.IsActiveAndEnabled() && !label.Text().empty() && label.GetColor().a > 0.01f;
}

// The multiplication makes the order of the values count, and as the factor is odd, two different
// values mixed into the same hash never give the same result.
void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value;
  hash *= 1099511628211ull;
}

}  // namespace

std::vector<std::string> VisibleButtons(platform::Engine& engine) {
  std::vector<std::string> names;
  WalkInterface(engine, [&names](SceneObject& object) {
    const auto* button = object.GetComponent<platform::Button>();
    if (button != nullptr && button->Interactable()) names.push_back(object.Name());
  });
  return names;
}

std::vector<std::string> VisibleTexts(platform::Engine& engine) {
  std::vector<std::string> texts;
  WalkInterface(engine, [&texts](SceneObject& object) {
    const auto* label = object.GetComponent<platform::TextLabel>();
    if (label != nullptr && Shown(*label)) texts.push_back(label->Text());
  });
  return texts;
}

// Compare results only within one run, as std::hash may give other values in the next. Position
// and colour are not mixed in, so a widget that only moves leaves the result unchanged.
std::uint64_t InterfaceFingerprint(platform::Engine& engine) {
  std::uint64_t hash = 14695981039346656037ull;
  WalkInterface(engine, [&hash](SceneObject& object) {
    Mix(hash, object.CreationSerial());
    if (const auto* button = object.GetComponent<platform::Button>()) {
      Mix(hash, button->Interactable());
    }
    if (const auto* label = object.GetComponent<platform::TextLabel>()) {
      Mix(hash, Shown(*label) ? std::hash<std::string>{}(label->Text()) : 0);
    }
    if (const auto* image = object.GetComponent<platform::Image>()) {
      // Fill counts in steps of a millionth: 0.25 becomes 250000.
      Mix(hash, static_cast<std::uint64_t>(image->FillAmount() * 1e6f));
    }
  });
  return hash;
}

// A match in the active scene wins even when it is inactive and the kept scene has an active one.
// Null when neither has the name.
SceneObject* FindObjectAnywhere(platform::Engine& engine, std::string_view name) {
  for (platform::Scene* scene : {&engine.ActiveScene(), &engine.KeptScene()}) {
    if (SceneObject* found = scene->FindObject(name, true)) return found;
  }
  return nullptr;
}

}  // namespace skarnwell
