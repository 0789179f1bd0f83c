#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Behaviour;
class Time;

// Awaitables of a timed sequence. Every wait suspends at least until the next frame (or the next
// fixed step), so a loop of waits always lets the game move on.
struct WaitSeconds {
  float seconds;
};
struct NextFrame {};
struct NextFixedStep {};
struct WaitUntil {
  std::function<bool()> condition;
};

enum class SequenceWait : std::uint8_t { None, Seconds, Frame, FixedStep, Until, Other };

// Shared between a running sequence and the references handed out for it.
struct SequenceStatus {
  bool done = false;
};

// A reference to a started sequence: ask whether it still runs, stop it, or co_await its end.
class SequenceRef {
 public:
  SequenceRef() = default;
  explicit SequenceRef(std::weak_ptr<SequenceStatus> status) : status_(std::move(status)) {}
  bool IsRunning() const {
    auto status = status_.lock();
    return status != nullptr && !status->done;
  }
  const std::weak_ptr<SequenceStatus>& Status() const { return status_; }

 private:
  std::weak_ptr<SequenceStatus> status_;
};

// The return type of a timed sequence: `Sequence Fade() { ... co_await NextFixedStep{}; }`.
// Nothing runs until a behaviour starts it with StartSequence, which runs its first step at once.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Behaviour* owner = nullptr;
    const Time* time = nullptr;
    SequenceWait wait = SequenceWait::None;
    double resumeAt = 0;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitFixedStep = 0;
    std::function<bool()> condition;
    bool executing = false;
    bool stopRequested = false;
    std::shared_ptr<SequenceStatus> status = std::make_shared<SequenceStatus>();

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    // Records the current frame so that every wait lasts at least one frame.
    void BeginWait(SequenceWait kind);
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

namespace detail {

struct WaitSecondsAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

struct KindAwaiter {
  SequenceWait kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const { handle.promise().BeginWait(kind); }
  void await_resume() const noexcept {}
};

struct UntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) {
    handle.promise().condition = std::move(condition);
    handle.promise().BeginWait(SequenceWait::Until);
  }
  void await_resume() const noexcept {}
};

// Waits for another sequence to end (it is polled once per frame).
struct RefAwaiter {
  SequenceRef ref;
  bool await_ready() const noexcept { return !ref.IsRunning(); }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

// `co_await Child()` starts the child on the same behaviour and waits for it to end.
struct ChildAwaiter {
  Sequence child;
  SequenceRef ref{};
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Sequence::Handle handle);
  void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::WaitSecondsAwaiter operator co_await(WaitSeconds wait) {
  return {wait.seconds};
}
inline detail::KindAwaiter operator co_await(NextFrame) {
  return {SequenceWait::Frame};
}
inline detail::KindAwaiter operator co_await(NextFixedStep) {
  return {SequenceWait::FixedStep};
}
inline detail::UntilAwaiter operator co_await(WaitUntil wait) {
  return {std::move(wait.condition)};
}
inline detail::RefAwaiter operator co_await(SequenceRef ref) {
  return {std::move(ref)};
}
inline detail::ChildAwaiter operator co_await(Sequence&& child) {
  return {std::move(child)};
}

}  // namespace platform
