#pragma once

#include <functional>
#include <string>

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

}  // namespace platform
