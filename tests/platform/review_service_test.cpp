/*
 * Checks that review requests get an answer both from the engine's built-in service and from one
 * supplied by the platform.
 */
#include "platform/review_service.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace platform {
namespace {

TEST(ReviewServiceTest, NullServiceRefusesEveryRequest) {
  Engine engine;
  bool answered = false;
  engine.Review().RequestReviewFlow([&](bool ok, std::string error) {
    answered = true;
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "Review service not available on this platform");
  });
  // Read straight after the call, so the answer must arrive before RequestReviewFlow returns.
  EXPECT_TRUE(answered);

  bool launched = false;
  engine.Review().LaunchReviewFlow([&] { launched = true; });
  // Launching reports completion even with no service, so a waiting caller can carry on.
  EXPECT_TRUE(launched);
  engine.Review().RequestReviewFlow(nullptr);  // nobody listening: nothing happens
}

class GrantingReviewService : public ReviewService {
 public:
  void RequestReviewFlow(RequestDone done) override { done(true, ""); }
  void LaunchReviewFlow(LaunchDone done) override { done(); }
};

TEST(ReviewServiceTest, PlatformServiceReplacesTheNullOne) {
  Engine engine;
  engine.SetReviewService(std::make_unique<GrantingReviewService>());
  // The granting service stays in place, which the request below proves.
  engine.SetReviewService(nullptr);  // ignored
  bool granted = false;
  engine.Review().RequestReviewFlow([&](bool ok, std::string) { granted = ok; });
  EXPECT_TRUE(granted);
}

}  // namespace
}  // namespace platform
