/*
 * Looks the advertising service up in the world on each call and forwards to it; without one,
 * requests are dropped silently. The rewarded video is a round trip: GameManager::LevelSkip() sets
 * the SkipLevel key to 1, ShowRewardedVideo() hands over a callback, and CompleteMethod() reads
 * the key to learn whether the video was meant to skip the level.
 */
#include "game/core/AdsManager.h"

#include "engine/platform/Store.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/AdsProvider.h"
#include "game/core/GameManager.h"
#include "game/core/StoreKeys.h"

namespace hc {

AdsProvider* AdsManager::package() const {
  return world().service<AdsProvider>();
}

void AdsManager::Awake() {
  // The handle is empty once the earlier manager is gone, so a new one can then take its place.
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
  } else {
    instance = this;
    world().keepAlive(gameObject());
  }
  AdsProvider* ads = package();
  if (!ads) return;
  // Consent is recorded before it is queried, because initialize() depends on the answer.
  ads->recordConsent(true);
  if (ads->hasConsent()) ads->initialize();
}

void AdsManager::ShowBanner() {
  if (AdsProvider* ads = package()) ads->showBanner(BannerPosition::Top, BannerType::Smart);
}

void AdsManager::HideBanner() {
  if (AdsProvider* ads = package()) ads->hideBanner();
}

void AdsManager::ShowInterstitial() {
  if (AdsProvider* ads = package()) ads->showInterstitial();
}

void AdsManager::ShowRewardedVideo() {
  AdsProvider* ads = package();
  // With no video ready no callback is handed over, so CompleteMethod() does not run and the
  // SkipLevel key keeps its value.
  if (!ads || !ads->isRewardedVideoAvailable()) return;
  // The facade lives for the whole run, but the callback may outlast a scene: hold a handle.
  Handle<AdsManager> self(this);
  ads->showRewardedVideo([self](bool completed) {
    if (AdsManager* facade = self.get()) facade->CompleteMethod(completed);
  });
}

void AdsManager::CompleteMethod(bool completed) {
  Store* store = world().service<Store>();
  if (!completed) {
    // A video broken off cancels the skip, so one watched later for another reason does not
    // complete the level.
    writeKey(store, StoreKeys::SkipLevel, 0);
    return;
  }
  world().log().write("PlayerRewarded");
  if (readKey(store, StoreKeys::SkipLevel) != 1) return;
  // Cleared before the level is completed, so one video pays for one skip.
  writeKey(store, StoreKeys::SkipLevel, 0);
  if (GameManager* gm = GameManager::instance.get()) gm->LevelComplete();
}

void AdsManager::registerType(TypeRegistry& r) {
  r.add<AdsManager>("AdsManager")
      .method("ShowBanner", &AdsManager::ShowBanner)
      .method("HideBanner", &AdsManager::HideBanner)
      .method("ShowInterstitial", &AdsManager::ShowInterstitial)
      .method("ShowRewardedVideo", &AdsManager::ShowRewardedVideo)
      .method("CompleteMethod", &AdsManager::CompleteMethod);
}

void InitializePlaymakerAds::registerType(TypeRegistry& r) {
  r.add<InitializePlaymakerAds>("InitializePlaymakerAds");
}

}  // namespace hc
