#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/Firing.h"
#include "game/player/ThrowEventCall.h"
#include "tests/game/player/HandsFixture.h"

namespace hc::test {
namespace {

// The one-item rule. Each hand object of the scene lets its item go as a
// plain box named "Dropped".
class HandSwapTest : public HandsFixture {
 protected:
  std::size_t dropped() {
    std::size_t n = 0;
    for (const auto& root : world().roots()) n += root->name() == "Dropped";
    return n;
  }
  ThrowEventCall& thrower(const std::string& hand) {
    return *world().findPath("Player/Camera/Hands/" + hand)->GetComponent<ThrowEventCall>();
  }
  bool armed(const std::string& hand) {
    return world().findPath("Player/Camera/Hands/" + hand)->GetComponent<Firing>()->isGunInHand;
  }
};

TEST_F(HandSwapTest, ASecondItemDropsTheFirstAndShowsAfterItsSequence) {
  start();
  take("Apple");
  EXPECT_TRUE(hands().HasObjectInHand);
  seconds(1.1);
  ASSERT_TRUE(shown("HandApple"));
  EXPECT_TRUE(controller().HandObjectThrow);

  take("CocaCola");
  EXPECT_EQ(dropped(), 1u);
  EXPECT_FALSE(shown("HandApple"));
  seconds(0.9);
  EXPECT_FALSE(shown("HandCocaCola"));
  seconds(0.2);
  EXPECT_TRUE(shown("HandCocaCola"));
  EXPECT_EQ(hands().HandObject.get(), world().findPath("Player/Camera/Hands/HandCocaCola"));
}

// Until the very first item's hand object is shown there is nothing to drop:
// the second branch stops and its item stays where it is.
TEST_F(HandSwapTest, ASecondPickUpWithinTheFirstSecondStopsAtTheSwap) {
  start();
  take("Apple");
  seconds(0.3);
  const Handle<GameObject> cola = &take("CocaCola");
  EXPECT_EQ(dropped(), 0u);
  seconds(1.1);
  EXPECT_TRUE(cola);
  EXPECT_TRUE(shown("HandApple"));
  EXPECT_FALSE(shown("HandCocaCola"));
  EXPECT_FALSE(active("Controls/Fire"));
}

// A key's sequence starts before its swap, so it runs even when the swap stops.
TEST_F(HandSwapTest, AKeyStoppedAtTheSwapStillComesIntoTheHands) {
  start();
  take("Apple");
  seconds(0.3);
  const Handle<GameObject> key = &take("StoreKeyRed");
  seconds(1.0);
  EXPECT_TRUE(key);
  EXPECT_TRUE(shown("HandStoreKeyRed"));
  EXPECT_TRUE(shown("HandApple"));
}

// A door took the hand object away; the next item still drops it.
TEST_F(HandSwapTest, ADropGoesToTheHiddenHandObjectADoorLeft) {
  start(3);
  take("Map");
  seconds(1.1);
  GameObject& door = place("SimpleDoor", {0.0f, 1.62f, -1.5f});
  pressF();
  EXPECT_FALSE(shown("HandMap"));
  EXPECT_TRUE(hands().HasObjectInHand);
  world().destroy(door);
  frames(1);
  take("Plates");
  EXPECT_TRUE(thrower("HandMap").isAutoThrow);  // waits until the map is shown again
  EXPECT_EQ(dropped(), 0u);
}

TEST_F(HandSwapTest, TheNapkinGoesBesideTheHeldItemWithoutADrop) {
  start(3);
  take("Apple");
  seconds(1.1);
  take("Napkin");
  EXPECT_TRUE(active("Talk/D2"));
  EXPECT_TRUE(active("Goals/levelcomplete3"));
  EXPECT_FLOAT_EQ(NeighbourAi::instance->chase_Distance, 2000.0f);
  EXPECT_FLOAT_EQ(NeighbourAi::instance->current_Chase_Distance, 2000.0f);
  closeDialogue();
  controller().HandObjectThrow = false;
  seconds(1.1);
  EXPECT_EQ(dropped(), 0u);
  EXPECT_TRUE(shown("HandApple"));
  EXPECT_TRUE(shown("HandNapkin"));
  EXPECT_EQ(hands().HandObject.get(), world().findPath("Player/Camera/Hands/HandNapkin"));
  EXPECT_FALSE(controller().HandObjectThrow);  // the napkin alone does not make throwing work
}

TEST_F(HandSwapTest, MedicineStopsTheGameBeforeItsHandObjectShows) {
  start(12);
  take("Medicine");
  EXPECT_TRUE(active("Talk/D2"));
  seconds(3.0);
  EXPECT_FALSE(shown("HandMedicine"));
  closeDialogue();
  seconds(1.1);
  EXPECT_TRUE(shown("HandMedicine"));
  EXPECT_TRUE(controller().isFryPanInHand);
}

// Each gun is armed as it comes into the hands; the next one drops it.
TEST_F(HandSwapTest, GunsAreArmedWhenTheyComeIntoTheHands) {
  start();
  struct Case {
    const char* tag;
    const char* hand;
  };
  for (const Case c : {Case{"BubbleGun", "HandBubbleGun"}, Case{"LaserGun", "HandLaserGun"},
                       Case{"WaterGUn", "HandWaterGun"}}) {
    SCOPED_TRACE(c.tag);
    take(c.tag);
    seconds(0.9);
    EXPECT_FALSE(armed(c.hand));
    seconds(0.2);
    EXPECT_TRUE(armed(c.hand));
    EXPECT_TRUE(active("Controls/Fire"));
  }
  EXPECT_EQ(dropped(), 2u);
  EXPECT_FALSE(shown("HandLaserGun"));
}

TEST_F(HandSwapTest, TheLastKeyTakenDecidesWhetherTheWhiteKeyIsHeld) {
  start();
  take("StoreKeyWhite");
  seconds(0.9);
  EXPECT_TRUE(hands().IsWhiteKeyinHand);
  EXPECT_FALSE(controller().isFryPanInHand);  // the key pose does not hit
  take("StoreKeyGreen");
  seconds(0.9);
  EXPECT_FALSE(hands().IsWhiteKeyinHand);
  EXPECT_EQ(dropped(), 1u);
}

TEST_F(HandSwapTest, TheAppleCompletesLevelsTwoEightAndTenOnly) {
  for (const int level : {2, 5, 8, 10, 11}) {
    SCOPED_TRACE(level);
    start(level);
    take("Apple");
    seconds(1.9);
    EXPECT_EQ(logCount("Level Complete"), 0u);
    seconds(0.2);
    const bool completes = level == 2 || level == 8 || level == 10;
    EXPECT_EQ(logCount("Level Complete"), completes ? 1u : 0u);
  }
}

}  // namespace
}  // namespace hc::test
