#pragma once

#include <functional>

namespace hc {

enum class BannerPosition { Top, Bottom };
enum class BannerType { Standard, Smart };

// The advertising package as the game sees it. Callbacks are delivered on the
// frame loop, never from inside the call that asked for the ad.
class AdsProvider {
 public:
  virtual ~AdsProvider() = default;

  // Consent to the package's advertising, kept across runs by the provider
  // (the game's facade records an accept at each set-up; it asks no question).
  virtual void recordConsent(bool accept) = 0;
  virtual bool hasConsent() const = 0;
  virtual void initialize() = 0;

  virtual void showBanner(BannerPosition position, BannerType type) = 0;
  virtual void hideBanner() = 0;
  // onClosed runs when the ad is gone, or when none was shown.
  virtual void showInterstitial(std::function<void()> onClosed = {}) = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  // onComplete(true) when watched to the end; false when closed early or
  // when none could be shown.
  virtual void showRewardedVideo(std::function<void(bool completed)> onComplete) = 0;
};

}  // namespace hc
