#include "menus/ui_review_request_android.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/review_service.h"
#include "progress/save_data.h"

namespace skarnwell {

void UIReviewRequest_Android::RequestReviewVerifier() {
  platform::PersistentStore& store = GetEngine().Store();
  // A count below 0 is not written by the game either: it would put the prompt off for as many
  // launches, so it counts as none.
  const int32_t stored = std::max(store.GetInt(gameLaunchCountData), 0);
  // A count of 3 or more is not written by the game: it asks at once and starts over.
  const bool third = stored >= 2;
  gameLaunchCount = stored < 3 ? stored + 1 : stored;
  if (third) {
    StartSequence(RequestReview());
    Log().Write("Review Requested!");
    gameLaunchCount = 0;
  }
  Log().Write("Game Launch Count: " + std::to_string(gameLaunchCount));
  store.SetInt(gameLaunchCountData, gameLaunchCount);
  SaveData::SavePlayerPrefs(store);
}

platform::Sequence UIReviewRequest_Android::RequestReview() {
  _reviewManager = &GetEngine().Review();
  bool answered = false;
  bool ok = false;
  _reviewManager->RequestReviewFlow([&answered, &ok](bool success, const std::string&) {
    answered = true;
    ok = success;
  });
  while (!answered) co_await platform::NextFrame{};
  if (!ok) co_return;
  _playReviewInfo = true;
  bool launched = false;
  _reviewManager->LaunchReviewFlow([&launched] { launched = true; });
  while (!launched) co_await platform::NextFrame{};
  _playReviewInfo = false;
}

}  // namespace skarnwell
