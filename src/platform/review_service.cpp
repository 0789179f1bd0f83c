/*
 * Answers review calls without a store: both services run the callback before returning, so a
 * caller must be ready for the answer inside its own call.
 */
#include "platform/review_service.h"

namespace platform {

void NullReviewService::RequestReviewFlow(RequestDone done) {
  if (done) done(false, kNotAvailable);
}

void NullReviewService::LaunchReviewFlow(LaunchDone done) {
  if (done) done();
}

void DesktopReviewService::RequestReviewFlow(RequestDone done) {
  log_.Write(kLogLine);
  if (done) done(false, NullReviewService::kNotAvailable);
}

void DesktopReviewService::LaunchReviewFlow(LaunchDone done) {
  if (done) done();
}

}  // namespace platform
