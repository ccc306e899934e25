/*
 * Simulates ad breaks on a clock fed by tick. A request either fills the single current break or,
 * when refused, queues its callback with a false result. Each tick first starts or finishes the
 * break, then delivers what is queued, so a break's callback runs in the tick that ends it.
 */
#include "engine/services/OfflineAdsProvider.h"

#include <utility>

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"

namespace hc {

OfflineAdsProvider::OfflineAdsProvider(Store* store)
    : store_(store), consent_(store && store->getInt(kConsentKey, 0) != 0) {}

void OfflineAdsProvider::recordConsent(bool accept) {
  consent_ = accept;
  if (store_) store_->setInt(kConsentKey, accept ? 1 : 0);
}

void OfflineAdsProvider::showBanner(BannerPosition position, BannerType type) {
  banner_ = Banner{position, type};
}

bool OfflineAdsProvider::interstitialAllowed() const {
  if (current_ || now_ < kFirstInterstitialAfter) return false;
  // The gap is measured between starts: after one at 70 seconds, the next is allowed from 130.
  return !lastInterstitialAt_ || now_ - *lastInterstitialAt_ >= kInterstitialGap;
}

void OfflineAdsProvider::showInterstitial(std::function<void()> onClosed) {
  auto done = [onClosed = std::move(onClosed)](bool) {
    if (onClosed) onClosed();
  };
  if (!interstitialAllowed()) return deliverLater(std::move(done), false);
  current_ = Break{Showing::Interstitial, std::move(done), {}, false};
}

void OfflineAdsProvider::showRewardedVideo(std::function<void(bool)> onComplete) {
  if (current_) return deliverLater(std::move(onComplete), false);
  current_ = Break{Showing::Rewarded, std::move(onComplete), {}, false};
}

void OfflineAdsProvider::endEarly(Showing kind) {
  if (current_ && current_->kind == kind) current_->closedEarly = true;
}

void OfflineAdsProvider::deliverLater(std::function<void(bool)> done, bool completed) {
  if (done) due_.push_back([done = std::move(done), completed] { done(completed); });
}

double OfflineAdsProvider::lengthOf(Showing kind) const {
  return kind == Showing::Interstitial ? interstitialLength_ : rewardedLength_;
}

void OfflineAdsProvider::advanceBreak() {
  if (!current_) return;
  Break& b = *current_;
  // The length counts from the first tick after the request, not from the request itself.
  if (!b.startedAt) {
    b.startedAt = now_;
    if (b.kind == Showing::Interstitial) lastInterstitialAt_ = now_;
  }
  const bool watched = now_ - *b.startedAt >= lengthOf(b.kind);
  if (!watched && !b.closedEarly) return;
  // Closing early wins even if the full length has passed by this tick, so the result is then
  // false.
  deliverLater(std::move(b.done), !b.closedEarly);
  current_.reset();
}

// Callbacks may ask for the next ad; what they ask for waits for the next tick.
void OfflineAdsProvider::tick(double unscaledNow) {
  now_ = unscaledNow;
  advanceBreak();
  // The queue is emptied before any callback runs, so a callback can add to it without disturbing
  // this loop.
  for (auto& deliver : std::exchange(due_, {})) deliver();
}

void OfflineAdsProvider::update(World& world, double) {
  tick(world.time().unscaledTime());
}

}  // namespace hc
