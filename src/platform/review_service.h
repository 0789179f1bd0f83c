#pragma once

namespace platform {
// Placeholder: the review service is being written.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
};
class NullReviewService : public ReviewService {};
}  // namespace platform
