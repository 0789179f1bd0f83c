/*
 * Suspends a sequence by noting in its promise what it waits for, with the frame and fixed-step
 * counts at that moment.
 */
#include "platform/sequence.h"

#include "platform/behaviour.h"
#include "platform/time.h"

namespace platform {

void Sequence::promise_type::BeginWait(SequenceWait kind) {
  wait = kind;
  waitFrame = time->FrameCount();
  waitFixedStep = time->FixedStepCount();
}

namespace detail {

void WaitSecondsAwaiter::await_suspend(Sequence::Handle handle) const {
  auto& promise = handle.promise();
  promise.resumeAt = promise.time->TimeSinceStart() + seconds;
  promise.BeginWait(SequenceWait::Seconds);
}

void RefAwaiter::await_suspend(Sequence::Handle handle) const {
  auto& promise = handle.promise();
  // A status already freed counts as ended, just like one marked done.
  promise.condition = [status = ref.Status()] {
    auto locked = status.lock();
    return locked == nullptr || locked->done;
  };
  promise.BeginWait(SequenceWait::Until);
}

bool ChildAwaiter::await_suspend(Sequence::Handle handle) {
  ref = handle.promise().owner->StartSequence(std::move(child));
  if (!ref.IsRunning()) return false;  // finished in its first step: go straight on
  // The temporary awaiter may go at once: the stored condition has its own copy of the weak
  // status.
  RefAwaiter{ref}.await_suspend(handle);
  return true;
}

}  // namespace detail
}  // namespace platform
