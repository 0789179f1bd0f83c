#pragma once

#include <functional>
#include <string>

#include "platform/debug_log.h"

namespace platform {

// The store's "rate this game" dialog. The flow has two steps: ask the store for a review
// flow, then launch it; platforms without one answer the request with an error.
class ReviewService {
 public:
  using RequestDone = std::function<void(bool ok, std::string error)>;
  using LaunchDone = std::function<void()>;

  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(RequestDone done) = 0;
  virtual void LaunchReviewFlow(LaunchDone done) = 0;
};

// For desktop builds and tests: every request fails at once, launching only reports back.
class NullReviewService : public ReviewService {
 public:
  static constexpr const char* kNotAvailable = "Review service not available on this platform";

  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(LaunchDone done) override;
};

// For the desktop game: there is no store to rate in, so a request is written to the log and
// answered as not available.
class DesktopReviewService : public ReviewService {
 public:
  static constexpr const char* kLogLine = "Review flow requested: no store on the desktop";

  explicit DesktopReviewService(DebugLog& log) : log_(log) {}
  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(LaunchDone done) override;

 private:
  DebugLog& log_;
};

}  // namespace platform
