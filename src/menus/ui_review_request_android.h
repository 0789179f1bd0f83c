#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"
#include "platform/sequence.h"

namespace platform {
class ReviewService;
}

namespace skarnwell {

// Asks the store for its rating prompt every third launch. The title screen calls it once per
// run; the count lives in the saved progress.
class UIReviewRequest_Android : public platform::Behaviour {
 public:
  // The launch counter as computed at this launch.
  int32_t gameLaunchCount = 0;
  const std::string gameLaunchCountData = "gameLaunchCountData";

  // Counts this launch, stores the count and asks for a review on every third one.
  void RequestReviewVerifier();
  // Talks to the review service: request the flow, then launch it.
  platform::Sequence RequestReview();

  bool ReviewFlowInHand() const { return _playReviewInfo; }

 private:
  platform::ReviewService* _reviewManager = nullptr;
  // The ticket between the request and the launch.
  bool _playReviewInfo = false;
};

}  // namespace skarnwell
