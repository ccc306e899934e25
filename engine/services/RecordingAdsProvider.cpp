/*
 * Keeps the callback of a show request instead of running it, so an ad stays open until the test
 * calls closeInterstitial() or completeRewarded(). Requests also append a line to calls_, in the
 * order they arrive.
 */
#include "engine/services/RecordingAdsProvider.h"

#include <utility>

namespace hc {

void RecordingAdsProvider::recordConsent(bool accept) {
  consent_ = accept;
  calls_.push_back(accept ? "recordConsent accept" : "recordConsent decline");
}

void RecordingAdsProvider::showBanner(BannerPosition position, BannerType type) {
  calls_.push_back(std::string("showBanner ") +
                   (position == BannerPosition::Top ? "top" : "bottom") +
                   (type == BannerType::Smart ? " smart" : " standard"));
}

void RecordingAdsProvider::showInterstitial(std::function<void()> onClosed) {
  calls_.emplace_back("showInterstitial");
  // A second request made before the first is closed replaces its callback, which then never runs.
  onInterstitialClosed_ = std::move(onClosed);
}

void RecordingAdsProvider::showRewardedVideo(std::function<void(bool)> onComplete) {
  calls_.emplace_back("showRewardedVideo");
  onRewarded_ = std::move(onComplete);
}

// The callback is taken out first: it may well ask for the next ad.
void RecordingAdsProvider::closeInterstitial() {
  if (auto done = std::exchange(onInterstitialClosed_, {})) done();
}

void RecordingAdsProvider::completeRewarded(bool completed) {
  // rewardedPending() is already false while the callback runs, and turns true again only if the
  // callback asks for another video.
  if (auto done = std::exchange(onRewarded_, {})) done(completed);
}

}  // namespace hc
