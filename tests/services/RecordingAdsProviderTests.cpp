/*
 * Checks that requests to the ads provider are kept as lines of text in call order, and that an ad
 * break stays open until the test ends it by hand. Callbacks handed over at show time wait for
 * that point.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/RecordingAdsProvider.h"

using namespace hc;

namespace {

TEST(RecordingAdsProvider, RecordsEachRequestAsALine) {
  RecordingAdsProvider ads;
  ads.recordConsent(true);
  ads.initialize();
  ads.showBanner(BannerPosition::Bottom, BannerType::Smart);
  ads.showBanner(BannerPosition::Top, BannerType::Standard);
  ads.hideBanner();
  ads.showInterstitial();
  ads.showRewardedVideo([](bool) {});
  EXPECT_EQ(ads.calls(),
            (std::vector<std::string>{"recordConsent accept", "initialize",
                                      "showBanner bottom smart", "showBanner top standard",
                                      "hideBanner", "showInterstitial", "showRewardedVideo"}));
  EXPECT_TRUE(ads.hasConsent());
}

TEST(RecordingAdsProvider, TheTestEndsTheBreaksAndEachCallbackRunsOnce) {
  RecordingAdsProvider ads;
  int closed = 0;
  ads.showInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 0);
  ads.closeInterstitial();
  ads.closeInterstitial();
  EXPECT_EQ(closed, 1);

  for (bool completed : {true, false}) {
    // Starts empty in both rounds, so a callback that has not run is told apart from one that
    // reported false.
    std::optional<bool> result;
    ads.showRewardedVideo([&](bool c) { result = c; });
    EXPECT_TRUE(ads.rewardedPending());
    EXPECT_FALSE(result.has_value());
    ads.completeRewarded(completed);
    // Sends the opposite value, so a second run of the callback would overwrite the result and
    // fail the check below.
    ads.completeRewarded(!completed);
    EXPECT_EQ(result, completed);
    EXPECT_FALSE(ads.rewardedPending());
  }
}

TEST(RecordingAdsProvider, AvailabilityIsSettable) {
  RecordingAdsProvider ads;
  EXPECT_TRUE(ads.isRewardedVideoAvailable());
  ads.setRewardedVideoAvailable(false);
  EXPECT_FALSE(ads.isRewardedVideoAvailable());
}

}  // namespace
