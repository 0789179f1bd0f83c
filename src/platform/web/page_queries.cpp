/*
 * Splits a question at its first space into a verb and an argument, and answers from the engine's
 * present state. For rect and position the argument is a path, which Follow resolves from left to
 * right, one Step per slash-separated part. The buttons and rect answers both go through RectText,
 * so their coordinates agree.
 */
#include "platform/web/page_queries.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"

namespace platform::web {

namespace {

std::string RectText(Engine& engine, const SceneObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return "none";
  const Rect box = rect->ScreenRect();
  // The box's y counts from the bottom, so the top edge becomes a distance from the canvas top:
  // screen height 600, y 100 and box height 50 give 450.
  const float top = static_cast<float>(engine.GetScreen().height) - box.y - box.height;
  return std::to_string(std::lround(box.x)) + " " + std::to_string(std::lround(top)) + " " +
         std::to_string(std::lround(box.width)) + " " + std::to_string(std::lround(box.height));
}

std::string Buttons(Engine& engine) {
  std::string lines;
  // Held in a std::function so the lambda can call itself. An inactive object cuts off its whole
  // branch, while an active one without a button still has its children searched.
  std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    const auto* button = object.GetComponent<Button>();
    if (button != nullptr && button->Interactable()) {
      lines += object.Name() + " " + RectText(engine, object) + "\n";
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) walk(*object.Child(i));
  };
  for (Scene* scene : {&engine.ActiveScene(), &engine.KeptScene()}) {
    for (std::size_t i = 0; i < scene->RootCount(); ++i) walk(*scene->Root(i));
  }
  return lines;
}

// The first step, with no object yet, is looked up by name in the engine, so even "#N" counts as a
// name there.
SceneObject* Step(Engine& engine, SceneObject* from, std::string_view step) {
  if (from == nullptr) return engine.FindObject(step);
  if (!step.starts_with("#")) return from->FindChild(step);
  std::size_t index = 0;
  // The number must run to the end of the step: "#2" is the third child, while "#" and "#2x" give
  // nullptr.
  const auto [end, problem] = std::from_chars(step.data() + 1, step.data() + step.size(), index);
  if (problem != std::errc() || end != step.data() + step.size()) return nullptr;
  return index < from->ChildCount() ? from->Child(index) : nullptr;
}

SceneObject* Follow(Engine& engine, std::string_view path) {
  SceneObject* object = nullptr;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    object = Step(engine, object, path.substr(0, slash));
    if (object == nullptr) return nullptr;
    // Emptying the path after its last part ends the loop, so "A/" resolves like "A".
    path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  }
  return object;
}

}  // namespace

std::string AnswerQuery(Engine& engine, std::string_view question) {
  const std::size_t space = question.find(' ');
  const std::string_view verb = question.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : question.substr(space + 1);
  if (verb == "scene") return engine.ActiveScene().Name();
  if (verb == "buttons") return Buttons(engine);
  if (verb == "rect") {
    SceneObject* object = Follow(engine, rest);
    // An inactive object answers "none" here, though position still reports it.
    return object != nullptr && object->ActiveInHierarchy() ? RectText(engine, *object) : "none";
  }
  if (verb == "position") {
    SceneObject* object = Follow(engine, rest);
    if (object == nullptr) return "none";
    const Vector3 at = object->WorldPosition();
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %.3f", at.x, at.y);
    return text;
  }
  if (verb == "ratio") {
    const auto* camera = engine.FindComponent<PixelPerfectCamera>("MainCamera");
    return camera != nullptr ? std::to_string(camera->PixelRatio()) : "none";
  }
  if (verb == "store") return std::to_string(engine.Store().GetInt(rest));
  if (verb == "saving") return engine.Store().LastFlushFailed() ? "failed" : "ok";
  return "?";
}

}  // namespace platform::web
