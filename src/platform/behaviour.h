#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/sequence.h"

namespace platform {

class DebugLog;
class Time;

enum class SequencePhase { FixedStep, Frame };

// A game class attached to a scene object. The engine calls the hooks below; see docs/engine.md
// for the order.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Creation step: once, when the object is first active in the hierarchy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Scene-start step: once, before the behaviour's first fixed step or frame update.
  virtual void Start() {}
  // The base versions tell the engine that a behaviour has no such step, so the frame loop stops
  // calling it; overrides need not (and should not) call them.
  virtual void FixedUpdate() { unusedSteps_ |= kNoFixedUpdate; }
  virtual void Update() { unusedSteps_ |= kNoUpdate; }
  virtual void LateUpdate() { unusedSteps_ |= kNoLateUpdate; }
  virtual void OnDestroy() {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && !destroyed_ && Owner().ActiveInHierarchy(); }

  // Runs the sequence's first step at once. A sequence cannot start on an inactive object
  // (a log line says so) and never outlives this behaviour.
  SequenceRef StartSequence(Sequence sequence);
  void StopSequence(const SequenceRef& ref);
  void StopAllSequences();
  std::size_t RunningSequenceCount() const;

  // A behaviour with nothing to do per frame for a while (an animation holding still) can leave
  // the frame loop's update list, and come back when it has work again.
  void SleepUpdates();
  void WakeUpdates();
  bool UpdatesAsleep() const { return updatesAsleep_; }

  // Shortcuts to the engine's services.
  const Time& GetTime() const;
  DebugLog& Log() const;

 private:
  friend class Engine;
  friend class SceneObject;

  void ResumeDueSequences(SequencePhase phase);
  bool IsDue(const Sequence::promise_type& promise, SequencePhase phase) const;
  void Resume(std::size_t slot);
  void CompactSequences();

  static constexpr std::uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  std::uint8_t unusedSteps_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::uint8_t listed_ = 0;  // bit per engine step list the behaviour is on
  bool updatesAsleep_ = false;
  std::uint64_t creationSerial_ = 0;
  std::size_t registryIndex_ = 0;
  int resumeDepth_ = 0;
  std::vector<Sequence::Handle> sequences_;
};

}  // namespace platform
