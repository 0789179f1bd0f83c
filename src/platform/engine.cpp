/*
 * Advances the game frame by frame and tracks which behaviours exist, which still await their
 * Start and which want each step. In a new scene a behaviour goes from the registry through
 * AwakeScene to the pending starts, and RunStartSteps then puts it on the lists that RunStepList
 * walks. Unregistering one leaves a null slot and marks those lists stale, so they are rebuilt
 * before their next walk. Destroys queued during a frame are carried out at its end.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/audio_system.h"
#include "platform/behaviour.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/review_service.h"
#include "platform/touch_input.h"

namespace platform {

namespace {
// After a stall, at most this many fixed steps run in one frame (0.2 s of game time).
constexpr int kMaxFixedStepsPerFrame = 10;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      store_(std::make_unique<PersistentStore>(log_)),
      strings_(std::make_unique<Localization>(log_)),
      resources_(std::make_unique<Resources>(log_)),
      audio_(std::make_unique<AudioSystem>(log_)),
      events_(std::make_unique<EventSystem>(*this)),
      touch_(std::make_unique<TouchInput>()),
      review_(std::make_unique<NullReviewService>()),
      scenes_(*this),
      kept_(std::make_unique<Scene>(*this, "KeptAcrossLoads", -1)),
      active_(std::make_unique<Scene>(*this, "", -1)) {}

// The scenes are emptied in the body, while every member still exists. Members declared after the
// scenes, such as the step lists, would be gone by the time the scenes' own destructors ran.
Engine::~Engine() {
  tearingDown_ = true;
  active_->DestroyAll();
  kept_->DestroyAll();
}

// A null service leaves the current one in place, so Review() has an object to return from
// construction onwards.
void Engine::SetReviewService(std::unique_ptr<ReviewService> service) {
  if (service != nullptr) review_ = std::move(service);
}

// The slot number is kept in the behaviour so that UnregisterBehaviour finds it without a search.
void Engine::RegisterBehaviour(Behaviour& behaviour) {
  behaviour.registryIndex_ = behaviours_.size();
  behaviours_.push_back(&behaviour);
  ++liveBehaviours_;
}

// The slot is set to null rather than erased, which keeps the other behaviours' registryIndex_
// right until CompactRegistry renumbers them. The step lists may still hold the pointer, so they
// are marked for rebuilding instead of being searched.
void Engine::UnregisterBehaviour(Behaviour& behaviour) {
  const std::size_t index = behaviour.registryIndex_;
  if (index < behaviours_.size() && behaviours_[index] == &behaviour) {
    behaviours_[index] = nullptr;
    --liveBehaviours_;
    stepListsDirty_ = true;
  }
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), &behaviour,
               static_cast<Behaviour*>(nullptr));
}

std::size_t Engine::BehaviourCount() const {
  return liveBehaviours_;
}

// Candidates are gathered before the first Awake, because an Awake that creates behaviours would
// grow behaviours_ during the walk. Behaviours on inactive objects are passed over with awoken_
// still false.
void Engine::AwakeScene(Scene& scene) {
  std::vector<Behaviour*> created;
  for (Behaviour* behaviour : behaviours_) {
    if (behaviour != nullptr && !behaviour->awoken_ && &behaviour->Owner().GetScene() == &scene) {
      created.push_back(behaviour);
    }
  }
  std::stable_sort(created.begin(), created.end(), [](Behaviour* a, Behaviour* b) {
    return a->creationSerial_ < b->creationSerial_;
  });
  for (Behaviour* behaviour : created) {
    SceneObject& owner = behaviour->Owner();
    if (behaviour->awoken_ || behaviour->destroyed_ || !owner.ActiveInHierarchy()) continue;
    behaviour->awoken_ = true;
    behaviour->Awake();
    // Checked again because Awake may have switched the behaviour or its object off.
    if (behaviour->enabled_ && owner.ActiveInHierarchy()) {
      behaviour->OnEnable();
      QueueStart(*behaviour);
    }
  }
}

// The new scene's behaviours must already be registered, since AwakeScene looks for them in the
// registry. The old scene stays active_ while its objects are destroyed.
void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
  NoteStructureChange();
  // Destroys requested in the outgoing scene go with it; those of kept objects still stand.
  std::erase_if(pendingDestroys_,
                [this](SceneObject* object) { return &object->GetScene() == active_.get(); });
  active_->DestroyAll();
  active_ = std::move(scene);
  CompactRegistry();
  AwakeScene(*active_);
}

void Engine::RebuildStepLists() {
  for (auto& list : stepLists_) list.clear();
  for (Behaviour* behaviour : behaviours_) {
    if (behaviour == nullptr) continue;
    // ListBehaviour skips lists whose bit is set, so an old bit would keep the behaviour off the
    // emptied list.
    behaviour->listed_ = 0;
    ListBehaviour(*behaviour);
  }
  stepListsDirty_ = false;
}

bool Engine::WantsStep(const Behaviour& behaviour, StepList list) {
  // Steps run only for started, enabled, active behaviours; the others leave the list and come
  // back through ListBehaviour when that changes.
  const bool runs = behaviour.started_ && behaviour.IsActiveAndEnabled();
  switch (list) {
    case StepList::FixedUpdate:
      return runs && !(behaviour.unusedSteps_ & Behaviour::kNoFixedUpdate);
    case StepList::Update:
      return runs && !(behaviour.unusedSteps_ & Behaviour::kNoUpdate) && !behaviour.updatesAsleep_;
    case StepList::LateUpdate:
      return runs && !(behaviour.unusedSteps_ & Behaviour::kNoLateUpdate);
    // Sequences need neither a started nor an enabled behaviour: holding one is enough to stay
    // listed.
    case StepList::Sequences:
      return !behaviour.sequences_.empty();
  }
  return false;
}

// Each list has one bit in listed_, which prevents double entries. A behaviour on Update (1) and
// Sequences (3) has bits 2 and 8 set, so listed_ is 10.
void Engine::ListBehaviour(Behaviour& behaviour) {
  if (behaviour.destroyed_) return;
  for (int step = 0; step < kStepListCount; ++step) {
    const auto bit = static_cast<std::uint8_t>(1u << step);
    if ((behaviour.listed_ & bit) || !WantsStep(behaviour, static_cast<StepList>(step))) continue;
    behaviour.listed_ |= bit;
    stepLists_[static_cast<std::size_t>(step)].push_back(&behaviour);
  }
}

// Leaves out the started and active tests of WantsStep, so it is valid only after WantsStep
// returned true and structureVersion_ has not moved since. The flag tests in both must stay alike.
bool Engine::StillWantsOwnStep(const Behaviour& behaviour, StepList list) {
  switch (list) {
    case StepList::FixedUpdate:
      return !(behaviour.unusedSteps_ & Behaviour::kNoFixedUpdate);
    case StepList::Update:
      return !(behaviour.unusedSteps_ & Behaviour::kNoUpdate) && !behaviour.updatesAsleep_;
    case StepList::LateUpdate:
      return !(behaviour.unusedSteps_ & Behaviour::kNoLateUpdate);
    case StepList::Sequences:
      return !behaviour.sequences_.empty();
  }
  return false;
}

// Packs the list in place while walking it. With A, B, C, D listed, B dropping out and E added
// meanwhile, A, C, D move to the front, the one slot left over before `count` is erased, and E
// follows D. An early return leaves the list half packed, but the dirty flag has it rebuilt before
// its next use.
template <class Step>
void Engine::RunStepList(StepList which, Step&& step) {
  if (stepListsDirty_) RebuildStepLists();
  auto& list = stepLists_[static_cast<std::size_t>(which)];
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(which));
  // Behaviours that no longer want this step drop out as we go. Ones added meanwhile sit past
  // `count` and wait for the next pass.
  const std::size_t count = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed rather than iterated, because a step may append to this list and move its storage.
    Behaviour* behaviour = list[i];
    bool wanted = WantsStep(*behaviour, which);
    if (wanted) {
      const std::uint64_t before = structureVersion_;
      step(*behaviour);
      // A scene replaced mid-step may have freed behaviours: start afresh next pass.
      if (stepListsDirty_) return;
      // Unless the step switched something on or off, only the behaviour's own flags can have
      // changed; that is the common case and the cheap test.
      wanted = structureVersion_ == before ? StillWantsOwnStep(*behaviour, which)
                                           : WantsStep(*behaviour, which);
    }
    if (wanted) {
      list[kept++] = behaviour;
    } else {
      // With the bit cleared, ListBehaviour can add the behaviour again later.
      behaviour->listed_ &= static_cast<std::uint8_t>(~bit);
    }
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
             list.begin() + static_cast<std::ptrdiff_t>(count));
}

// Repeats until the queue stays empty, so behaviours queued by a Start are started in the same
// frame. Swapping the batch out lets Start queue more without disturbing the walk.
void Engine::RunStartSteps() {
  while (!pendingStarts_.empty()) {
    std::vector<Behaviour*> starting;
    starting.swap(pendingStarts_);
    std::erase(starting, nullptr);
    std::stable_sort(starting.begin(), starting.end(), [](Behaviour* a, Behaviour* b) {
      return a->creationSerial_ < b->creationSerial_;
    });
    for (Behaviour* behaviour : starting) {
      if (behaviour->started_ || !behaviour->IsActiveAndEnabled()) continue;
      behaviour->started_ = true;
      behaviour->Start();
      // Listed only after Start, so that a behaviour which switches itself off there is not put on
      // the update lists.
      ListBehaviour(*behaviour);
    }
  }
}

void Engine::RunFixedSteps() {
  int steps = 0;
  while (time_.FixedStepDue()) {
    // With steps of 0.02 s, a stall of 1 s owes about 50: ten run, and the eleventh pass gives up
    // the rest instead of catching up.
    if (++steps > kMaxFixedStepsPerFrame) {
      time_.SkipFixedStepsTo(time_.TimeSinceStart());
      break;
    }
    time_.BeginFixedStep();
    RunStepList(StepList::FixedUpdate, [](Behaviour& b) {
      if (b.started_ && b.IsActiveAndEnabled()) b.FixedUpdate();
    });
    // Sequences are walked after each fixed step and once more in the frame, with the phase
    // telling the two apart. A frame with three fixed steps walks them four times.
    RunStepList(StepList::Sequences,
                [](Behaviour& b) { b.ResumeDueSequences(SequencePhase::FixedStep); });
  }
}

// A pending load comes first so that the new scene's behaviours start and update in this same
// frame. A start queued during Update or later waits for the next frame.
void Engine::RunFrame() {
  scenes_.ProcessPendingLoad();
  time_.BeginFrame(clock_->NextFrameSeconds());
  RunStartSteps();
  RunFixedSteps();
  RunStepList(StepList::Update, [](Behaviour& b) {
    if (b.started_ && b.IsActiveAndEnabled()) b.Update();
  });
  RunStepList(StepList::Sequences,
              [](Behaviour& b) { b.ResumeDueSequences(SequencePhase::Frame); });
  RunStepList(StepList::LateUpdate, [](Behaviour& b) {
    if (b.started_ && b.IsActiveAndEnabled()) b.LateUpdate();
  });
  ProcessDestroys();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Game time must move on with the frames, or the loop does not end. At 0.02 s a frame, 0.05 s
// takes three frames; zero seconds takes none.
void Engine::RunFor(double seconds) {
  // The slack absorbs float durations such as 0.6f, which is a hair above 0.6.
  const double end = time_.TimeSinceStart() + seconds - 1e-5;
  while (time_.TimeSinceStart() < end) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = time_.TimeSinceStart() + maxSeconds;
  // The condition is tested before the deadline, so a last frame that overshoots `maxSeconds`
  // still counts if it made `done` true.
  while (!done()) {
    if (time_.TimeSinceStart() >= end) return false;
    RunFrame();
  }
  return true;
}

// Misses are remembered as well as hits. A change that affects names or lifetimes must go through
// NoteStructureChange, or a stale pointer is returned.
SceneObject* Engine::FindObject(std::string_view name) const {
  if (findCacheVersion_ != structureVersion_) {
    findCache_.clear();
    findCacheVersion_ = structureVersion_;
  }
  std::string key(name);
  if (auto it = findCache_.find(key); it != findCache_.end()) return it->second;
  SceneObject* found = active_->FindObject(name);
  if (found == nullptr) found = kept_->FindObject(name);
  findCache_.emplace(std::move(key), found);
  return found;
}

void Engine::QueueTimedDestroy(SceneObject& object, double seconds) {
  // An object has at most one timed destroy, and the latest request replaces the earlier one, even
  // if it is due later.
  ForgetTimedDestroy(object);
  timedDestroys_.push_back({&object, time_.TimeSinceStart() + seconds});
}

// Entries hold bare pointers, so an object's entry must go before the object is freed.
void Engine::ForgetTimedDestroy(SceneObject& object) {
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return t.object == &object; });
}

void Engine::ProcessDestroys() {
  // The small allowance lets a time that rounding put just after now count as due.
  const double now = time_.TimeSinceStart() + 1e-6;
  for (std::size_t i = 0; i < timedDestroys_.size();) {
    if (timedDestroys_[i].at <= now) {
      SceneObject* object = timedDestroys_[i].object;
      // Erasing moves the next entry into slot i, so i advances only in the other branch.
      timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      object->Destroy();
    } else {
      ++i;
    }
  }
  if (pendingDestroys_.empty()) {
    CompactRegistry();
    return;
  }
  std::vector<SceneObject*> doomed;
  // Destroys requested by the hooks below land in the emptied queue and wait for the next call.
  doomed.swap(pendingDestroys_);
  // Hooks first for all, then removal: an OnDestroy may still look at a sibling being removed.
  for (SceneObject* object : doomed) object->MarkDestroyed();
  for (SceneObject* object : doomed) {
    // A destroyed ancestor may already have taken this one with it.
    bool ancestorDoomed = false;
    for (SceneObject* p = object->Parent(); p != nullptr; p = p->Parent()) {
      if (std::find(doomed.begin(), doomed.end(), p) != doomed.end()) ancestorDoomed = true;
    }
    if (ancestorDoomed) continue;
    // Whoever holds the owning pointer, the parent or for a root the scene, has to give it up to
    // free the object.
    if (SceneObject* parent = object->Parent()) {
      auto& siblings = parent->children_;
      std::erase_if(siblings, [object](const auto& child) { return child.get() == object; });
    } else {
      object->GetScene().ReleaseRoot(*object).reset();
    }
  }
  CompactRegistry();
}

// Equal counts mean there are no null slots. Renumbering is essential: after A, null, C is packed,
// C sits in slot 1, and with its old index 2 UnregisterBehaviour would not find it.
void Engine::CompactRegistry() {
  if (liveBehaviours_ == behaviours_.size()) return;
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
}

}  // namespace platform
