/*
 * Runs a behaviour's sequences and tells the engine when the behaviour is switched on or off.
 * StartSequence takes over the coroutine handle and runs its first step through Resume;
 * ResumeDueSequences later resumes those that IsDue finds ready. A sequence that ends leaves an
 * empty slot, which CompactSequences removes only when no resume is on the call stack.
 */
#include "platform/behaviour.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {

namespace {
// Seconds are compared with this slack so that 0.2 s waits end on frame 12, not 13.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Behaviour::~Behaviour() {
  for (auto& handle : sequences_) {
    if (!handle) continue;
    // The promise is part of the coroutine frame that destroy frees, so the status is marked
    // first.
    handle.promise().status->done = true;
    handle.destroy();
  }
  GetEngine().UnregisterBehaviour(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetEngine().NoteStructureChange();
  // On an inactive object, or before Awake, only the flag changes and no hook is called.
  if (!awoken_ || destroyed_ || !Owner().ActiveInHierarchy()) return;
  if (enabled) {
    OnEnable();
    GetEngine().ListBehaviour(*this);
    if (!started_) GetEngine().QueueStart(*this);
  } else {
    OnDisable();
  }
}

void Behaviour::SleepUpdates() {
  updatesAsleep_ = true;
}

void Behaviour::WakeUpdates() {
  if (!updatesAsleep_) return;
  updatesAsleep_ = false;
  GetEngine().ListBehaviour(*this);
}

const Time& Behaviour::GetTime() const {
  return GetEngine().GetTime();
}

DebugLog& Behaviour::Log() const {
  return GetEngine().Log();
}

SequenceRef Behaviour::StartSequence(Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return {};
  if (destroyed_ || !Owner().ActiveInHierarchy()) {
    Log().Warning("Sequence not started: \"" + Owner().Name() + "\" is inactive");
    handle.promise().status->done = true;
    handle.destroy();
    return {};
  }
  auto& promise = handle.promise();
  promise.owner = this;
  promise.time = &GetTime();
  // Taken before Resume, which frees the promise if the sequence finishes in its first step.
  SequenceRef ref(promise.status);
  sequences_.push_back(handle);
  GetEngine().ListBehaviour(*this);
  Resume(sequences_.size() - 1);
  return ref;
}

void Behaviour::StopSequence(const SequenceRef& ref) {
  auto status = ref.Status().lock();
  if (status == nullptr) return;
  for (auto& handle : sequences_) {
    if (!handle || handle.promise().status != status) continue;
    status->done = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, and a sequence may stop
    // itself. A running one is only flagged here, and Resume destroys it once control comes back.
    if (handle.promise().executing) {
      handle.promise().stopRequested = true;  // ends at its next wait
    } else {
      handle.destroy();
      handle = {};
    }
  }
  CompactSequences();
}

void Behaviour::StopAllSequences() {
  for (auto& handle : sequences_) {
    if (!handle) continue;
    handle.promise().status->done = true;
    if (handle.promise().executing) {
      handle.promise().stopRequested = true;
    } else {
      handle.destroy();
      handle = {};
    }
  }
  CompactSequences();
}

std::size_t Behaviour::RunningSequenceCount() const {
  // A stopped sequence that is still executing keeps its slot but is already done, so it is not
  // counted.
  return static_cast<std::size_t>(std::count_if(
      sequences_.begin(), sequences_.end(), [](auto h) { return h && !h.promise().status->done; }));
}

bool Behaviour::IsDue(const Sequence::promise_type& promise, SequencePhase phase) const {
  if (promise.executing || promise.stopRequested) return false;
  const Time& time = GetTime();
  if (phase == SequencePhase::FixedStep) {
    // Strictly greater: a wait begun in fixed step 7 is due from step 8.
    return promise.wait == SequenceWait::FixedStep && time.FixedStepCount() > promise.waitFixedStep;
  }
  // A wait never ends in the frame it began, even one of 0 seconds, and an Until condition is not
  // asked before the next frame.
  if (time.FrameCount() <= promise.waitFrame) return false;
  switch (promise.wait) {
    case SequenceWait::Frame:
      return true;
    case SequenceWait::Seconds:
      return time.TimeSinceStart() + kTimeSlack >= promise.resumeAt;
    case SequenceWait::Until:
      return promise.condition();
    default:
      return false;
  }
}

void Behaviour::ResumeDueSequences(SequencePhase phase) {
  ++resumeDepth_;
  // Fixed before the loop, so sequences started during the pass, which have already run their
  // first step, are not looked at again in it.
  const std::size_t count = sequences_.size();
  for (std::size_t slot = 0; slot < count && slot < sequences_.size(); ++slot) {
    auto handle = sequences_[slot];
    if (handle && IsDue(handle.promise(), phase)) Resume(slot);
  }
  --resumeDepth_;
  CompactSequences();
}

void Behaviour::Resume(std::size_t slot) {
  auto handle = sequences_[slot];
  auto& promise = handle.promise();
  // None matches no case in IsDue, so the wait that has just ended cannot make the sequence due
  // again.
  promise.wait = SequenceWait::None;
  promise.executing = true;
  ++resumeDepth_;
  handle.resume();
  --resumeDepth_;
  promise.executing = false;
  if (handle.done() || promise.stopRequested) {
    promise.status->done = true;
    // The slot may have moved if a nested start grew the list; find it again.
    auto it = std::find(sequences_.begin(), sequences_.end(), handle);
    if (it != sequences_.end()) *it = {};
    handle.destroy();
  }
  CompactSequences();
}

void Behaviour::CompactSequences() {
  // Callers further up the stack still use slot numbers. If the sequence in slot 2 stops the one
  // in slot 0, erasing at once would move slot 3 into slot 2 and the pass would skip it.
  if (resumeDepth_ > 0) return;
  std::erase_if(sequences_, [](auto handle) { return !handle; });
}

}  // namespace platform
