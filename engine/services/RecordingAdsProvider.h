#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/AdsProvider.h"

namespace hc {

// The advertising package of tests: each request becomes a line
// ("showBanner bottom smart", "showRewardedVideo", ...); the test decides when
// an interstitial closes and how a rewarded video ends. Queries are answered
// from settable state and not recorded.
class RecordingAdsProvider final : public AdsProvider {
 public:
  void recordConsent(bool accept) override;
  bool hasConsent() const override { return consent_; }
  void initialize() override { calls_.emplace_back("initialize"); }
  void showBanner(BannerPosition position, BannerType type) override;
  void hideBanner() override { calls_.emplace_back("hideBanner"); }
  void showInterstitial(std::function<void()> onClosed = {}) override;
  bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
  void showRewardedVideo(std::function<void(bool completed)> onComplete) override;

  void setRewardedVideoAvailable(bool available) { rewardedAvailable_ = available; }
  // Ends the interstitial / rewarded video being shown; nothing when none is.
  void closeInterstitial();
  void completeRewarded(bool completed);
  bool rewardedPending() const { return static_cast<bool>(onRewarded_); }

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
  bool consent_ = false;
  bool rewardedAvailable_ = true;
  std::function<void()> onInterstitialClosed_;
  std::function<void(bool)> onRewarded_;
};

}  // namespace hc
