#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"
#include "engine/services/OfflineAdsProvider.h"

using namespace hc;
using Showing = OfflineAdsProvider::Showing;

namespace {

class OfflineAdsTest : public testing::Test {
 protected:
  // Asks for an interstitial at `at` (unscaled seconds into the run) and closes
  // it if it came up; returns whether it was shown. Its callback comes either way.
  bool interstitialAt(double at) {
    ads_.tick(at);
    bool closed = false;
    ads_.showInterstitial([&] { closed = true; });
    EXPECT_FALSE(closed) << "called back from inside the request";
    const bool shown = ads_.showing() == Showing::Interstitial;
    ads_.tick(at);
    if (shown) {
      ads_.closeInterstitial();
      ads_.tick(at);
    }
    EXPECT_TRUE(closed) << at;
    EXPECT_EQ(ads_.showing(), Showing::None);
    return shown;
  }

  // Starts a rewarded break at `at`; the result lands in `result_`.
  void rewardedAt(double at) {
    ads_.tick(at);
    ads_.showRewardedVideo([this](bool completed) { result_ = completed; });
    EXPECT_FALSE(result_.has_value()) << "called back from inside the request";
    ads_.tick(at);
  }

  OfflineAdsProvider ads_;
  std::optional<bool> result_;
};

TEST_F(OfflineAdsTest, InterstitialsWaitAMinuteIntoTheRunAndAMinuteApart) {
  const struct {
    double at;
    bool shown;
  } cases[] = {
      {0.0, false},   {59.9, false}, {60.0, true},   {61.0, false},
      {119.9, false}, {120.0, true}, {150.0, false}, {185.0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(interstitialAt(c.at), c.shown) << c.at;
}

TEST_F(OfflineAdsTest, AnInterstitialNobodyClosesEndsAfterItsLength) {
  ads_.setInterstitialLength(5.0);
  ads_.tick(70.0);
  bool closed = false;
  ads_.showInterstitial([&] { closed = true; });
  ads_.tick(70.0);
  ads_.tick(74.9);
  EXPECT_EQ(ads_.showing(), Showing::Interstitial);
  EXPECT_FALSE(closed);
  ads_.tick(75.0);
  EXPECT_EQ(ads_.showing(), Showing::None);
  EXPECT_TRUE(closed);
}

TEST_F(OfflineAdsTest, ARewardedBreakCompletesAfterItsLengthAtAnyTimeOfTheRun) {
  ads_.setRewardedLength(3.0);
  EXPECT_TRUE(ads_.isRewardedVideoAvailable());
  rewardedAt(1.0);
  EXPECT_EQ(ads_.showing(), Showing::Rewarded);
  ads_.tick(3.99);
  EXPECT_FALSE(result_.has_value());
  ads_.tick(4.0);
  EXPECT_EQ(result_, true);
  EXPECT_EQ(ads_.showing(), Showing::None);
}

TEST_F(OfflineAdsTest, AnAbortedRewardedBreakReportsNotCompletedOnTheNextTick) {
  rewardedAt(10.0);
  ads_.abortRewarded();
  EXPECT_FALSE(result_.has_value());
  ads_.tick(10.5);
  EXPECT_EQ(result_, false);
  EXPECT_EQ(ads_.showing(), Showing::None);
}

TEST_F(OfflineAdsTest, ARequestWhileABreakIsOnIsTurnedDown) {
  rewardedAt(90.0);
  std::optional<bool> second;
  bool interstitialClosed = false;
  ads_.showRewardedVideo([&](bool c) { second = c; });
  ads_.showInterstitial([&] { interstitialClosed = true; });
  ads_.tick(90.5);
  EXPECT_EQ(second, false);
  EXPECT_TRUE(interstitialClosed);
  EXPECT_EQ(ads_.showing(), Showing::Rewarded);
  EXPECT_FALSE(result_.has_value());
}

// A level skip asked for behind an interstitial would be turned down silently
// after the skip was already booked; the game must hear "none available".
TEST_F(OfflineAdsTest, NoRewardedBreakIsOfferedWhileAnInterstitialIsOn) {
  ads_.tick(70.0);
  ads_.showInterstitial();
  EXPECT_FALSE(ads_.isRewardedVideoAvailable());
  ads_.tick(70.0);
  ASSERT_EQ(ads_.showing(), Showing::Interstitial);
  EXPECT_FALSE(ads_.isRewardedVideoAvailable());
  ads_.closeInterstitial();
  ads_.tick(71.0);
  EXPECT_TRUE(ads_.isRewardedVideoAvailable());
}

TEST_F(OfflineAdsTest, RewardedBreaksDoNotHoldBackTheNextInterstitial) {
  rewardedAt(55.0);
  ads_.tick(58.0);
  EXPECT_EQ(result_, true);
  EXPECT_TRUE(interstitialAt(60.0));
}

TEST_F(OfflineAdsTest, BannerStateIsThereForTheRenderer) {
  ads_.showBanner(BannerPosition::Top, BannerType::Smart);
  ASSERT_TRUE(ads_.banner().has_value());
  EXPECT_EQ(ads_.banner()->position, BannerPosition::Top);
  EXPECT_EQ(ads_.banner()->type, BannerType::Smart);
  ads_.hideBanner();
  EXPECT_FALSE(ads_.banner().has_value());
}

TEST(OfflineAdsConsent, KeptInTheStoreWhenOneIsGiven) {
  Store store;
  OfflineAdsProvider first(&store);
  EXPECT_FALSE(first.hasConsent());
  first.recordConsent(true);
  EXPECT_EQ(store.getInt(OfflineAdsProvider::kConsentKey, -1), 1);
  EXPECT_TRUE(OfflineAdsProvider(&store).hasConsent());
  first.recordConsent(false);
  EXPECT_FALSE(OfflineAdsProvider(&store).hasConsent());

  OfflineAdsProvider memoryOnly;
  memoryOnly.recordConsent(true);
  EXPECT_TRUE(memoryOnly.hasConsent());
}

// As a system of the world it runs on unscaled time, so a paused game
// (time scale 0) still sees the break end.
TEST(OfflineAdsInWorld, RunsOnUnscaledTime) {
  World world;
  auto& ads = world.addSystem(std::make_unique<OfflineAdsProvider>());
  ads.setRewardedLength(3.0);
  world.time().setTimeScale(0.0f);
  std::optional<bool> result;
  ads.showRewardedVideo([&](bool c) { result = c; });
  int frames = 0;
  while (!result && frames < 1000) {
    world.step(1.0 / 60.0);
    ++frames;
  }
  EXPECT_EQ(result, true);
  EXPECT_NEAR(frames, 181, 1);  // started on the first frame, ended 3 s later
}

}  // namespace
