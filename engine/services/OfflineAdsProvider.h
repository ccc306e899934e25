#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/runtime/System.h"
#include "engine/services/AdsProvider.h"

namespace hc {

class Store;

// The advertising package of the desktop build: the game's own full-screen
// panels, paced the way the app stores' ad rules ask. No interstitial in the
// first minute of a run, and at least a minute between the starts of two.
// A rewarded break is available whenever no other break is on screen; it
// counts as watched after its length unless abortRewarded() closes it first. Rewarded breaks do not
// count for the interstitial pacing, since the player asks for them.
//
// Time is unscaled seconds since the run began, fed by tick() (the world calls
// it through update() each frame). Every callback is delivered from tick(),
// never from inside the request.
class OfflineAdsProvider final : public AdsProvider, public System {
 public:
  static constexpr double kFirstInterstitialAfter = 60.0;
  static constexpr double kInterstitialGap = 60.0;
  // The package's own key in the progress store; nothing of the game reads it.
  static constexpr const char* kConsentKey = "adsConsent";

  enum class Showing { None, Interstitial, Rewarded };
  struct Banner {
    BannerPosition position;
    BannerType type;
  };

  // With a store the consent is read from and written to kConsentKey.
  explicit OfflineAdsProvider(Store* store = nullptr);

  void recordConsent(bool accept) override;
  bool hasConsent() const override { return consent_; }
  // Nothing to fetch offline; kept so the game's start-up order is the same.
  void initialize() override {}
  void showBanner(BannerPosition position, BannerType type) override;
  void hideBanner() override { banner_.reset(); }
  void showInterstitial(std::function<void()> onClosed = {}) override;
  bool isRewardedVideoAvailable() const override { return !current_; }
  void showRewardedVideo(std::function<void(bool completed)> onComplete) override;

  void tick(double unscaledNow);
  void update(World& world, double dt) override;

  // What the renderer draws.
  Showing showing() const { return current_ ? current_->kind : Showing::None; }
  const std::optional<Banner>& banner() const { return banner_; }

  // The panels' close buttons.
  void closeInterstitial() { endEarly(Showing::Interstitial); }
  void abortRewarded() { endEarly(Showing::Rewarded); }

  // How long a break lasts when nobody closes it.
  void setInterstitialLength(double seconds) { interstitialLength_ = seconds; }
  void setRewardedLength(double seconds) { rewardedLength_ = seconds; }

 private:
  struct Break {
    Showing kind;
    std::function<void(bool)> done;
    std::optional<double> startedAt;  // set by the first tick after the request
    bool closedEarly = false;
  };

  bool interstitialAllowed() const;
  void endEarly(Showing kind);
  void advanceBreak();
  void deliverLater(std::function<void(bool)> done, bool completed);
  double lengthOf(Showing kind) const;

  Store* store_;
  bool consent_ = false;
  double now_ = 0.0;
  double interstitialLength_ = 5.0;
  double rewardedLength_ = 3.0;
  std::optional<double> lastInterstitialAt_;
  std::optional<Banner> banner_;
  std::optional<Break> current_;
  std::vector<std::function<void()>> due_;
};

}  // namespace hc
