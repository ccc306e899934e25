#pragma once

#include "engine/runtime/World.h"

namespace hc {

class AdsProvider;
class TypeRegistry;

// The game's facade over the advertising package. The first one created lives
// for the whole run; a copy that arrives with a later scene removes itself.
class AdsManager : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<AdsManager> instance;

  void Awake() override;

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();
  // The package's completion callback: true when the video was watched to the end.
  void CompleteMethod(bool completed);

 private:
  AdsProvider* package() const;
};

// Carried by the menu's ads object; does nothing.
class InitializePlaymakerAds : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
