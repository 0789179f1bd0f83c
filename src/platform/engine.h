#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/time.h"

namespace platform {

class AudioSystem;
class Behaviour;
class EventSystem;
class Localization;
class PersistentStore;
class Resources;
class ReviewService;
class TouchInput;

// The runtime: services, the active and kept scenes, and the frame loop. Everything the game
// knows of time and input comes through here.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Services.
  DebugLog& Log() { return log_; }
  const Time& GetTime() const { return time_; }
  Time& MutableTime() { return time_; }
  Screen& GetScreen() { return screen_; }
  PersistentStore& Store() { return *store_; }
  Localization& Strings() { return *strings_; }
  Resources& GetResources() { return *resources_; }
  AudioSystem& Audio() { return *audio_; }
  EventSystem& Events() { return *events_; }
  TouchInput& Touch() { return *touch_; }
  ReviewService& Review() { return *review_; }
  void SetReviewService(std::unique_ptr<ReviewService> service);
  SceneManager& Scenes() { return scenes_; }

  Scene& ActiveScene() { return *active_; }
  Scene& KeptScene() { return *kept_; }

  // The frame loop: one frame, see docs/engine.md for the order of steps.
  void RunFrame();
  void RunFrames(int count);
  // Runs frames until at least `seconds` of game time have passed.
  void RunFor(double seconds);
  // Runs frames until `done` is true (checked after each frame) or `maxSeconds` pass.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);

  // Finds in the active scene, then the kept one.
  SceneObject* FindObject(std::string_view name) const;
  // The component of the object of that name, or nullptr.
  template <class T>
  T* FindComponent(std::string_view objectName) const {
    return ComponentOf<T>(FindObject(objectName));
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (auto* found = active_->FindObjectOfType<T>(includeInactive)) return found;
    return kept_->FindObjectOfType<T>(includeInactive);
  }

  std::size_t BehaviourCount() const;

  // Grows whenever an object is made, renamed, moved, switched on or off, or destroyed: finds by
  // name are remembered until then, since game code looks the same names up every turn.
  void NoteStructureChange() { ++structureVersion_; }

 private:
  friend class Behaviour;
  friend class SceneObject;
  friend class SceneManager;
  friend class Scene;

  std::uint64_t NextSerial() { return ++serial_; }
  void RegisterBehaviour(Behaviour& behaviour);
  void UnregisterBehaviour(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour) { pendingStarts_.push_back(&behaviour); }
  void QueueDestroy(SceneObject& object) { pendingDestroys_.push_back(&object); }
  void QueueTimedDestroy(SceneObject& object, double seconds);
  void ForgetTimedDestroy(SceneObject& object);
  // Runs the creation step of every behaviour of a freshly built scene, in creation order.
  void AwakeScene(Scene& scene);
  void ReplaceActiveScene(std::unique_ptr<Scene> scene);

  void RunStartSteps();
  void RunFixedSteps();
  // Behaviours that have a given step; the frame loop walks these instead of every behaviour.
  enum class StepList { FixedUpdate, Update, LateUpdate, Sequences };
  static constexpr int kStepListCount = 4;
  static bool WantsStep(const Behaviour& behaviour, StepList list);
  static bool StillWantsOwnStep(const Behaviour& behaviour, StepList list);
  void RebuildStepLists();
  // Puts the behaviour on every step list it now wants and is not on yet.
  void ListBehaviour(Behaviour& behaviour);
  template <class Step>
  void RunStepList(StepList which, Step&& step);
  void ProcessDestroys();
  void CompactRegistry();

  std::unique_ptr<Clock> clock_;
  DebugLog log_;
  Time time_;
  Screen screen_;
  std::unique_ptr<PersistentStore> store_;
  std::unique_ptr<Localization> strings_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<TouchInput> touch_;
  std::unique_ptr<ReviewService> review_;
  SceneManager scenes_;

  std::uint64_t serial_ = 0;
  std::vector<Behaviour*> behaviours_;  // registration order; null where one was destroyed
  std::size_t liveBehaviours_ = 0;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<SceneObject*> pendingDestroys_;
  struct TimedDestroy {
    SceneObject* object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> active_;
  std::vector<Behaviour*> stepLists_[kStepListCount];
  bool stepListsDirty_ = false;
  bool tearingDown_ = false;
  std::uint64_t structureVersion_ = 0;
  mutable std::uint64_t findCacheVersion_ = ~0ull;
  mutable std::unordered_map<std::string, SceneObject*> findCache_;
};

}  // namespace platform
