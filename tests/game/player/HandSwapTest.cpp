#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/HandObjectFlags.h"
#include "tests/game/player/HandsFixture.h"

namespace hc::test {
namespace {

// The one-item rule, with the hand objects' own components standing in as
// recorders of what the loop asked of them.
class HandSwapTest : public HandsFixture {
 protected:
  // Making the game wires the hand objects' own components, so the
  // recorders go in after, and what was wired comes back at the end.
  void start(int level = 1) {
    restoreWiring();
    HandsFixture::start(level);
    overridden_ = true;
    savedDrop_ = HandObjectFlags::requestDrop;
    savedGun_ = HandObjectFlags::setGunInHand;
    HandObjectFlags::requestDrop = [this](GameObject& hand) { drops.push_back(hand.name()); };
    HandObjectFlags::setGunInHand = [this](GameObject& hand) { guns.push_back(hand.name()); };
  }
  void TearDown() override {
    restoreWiring();
    HandsFixture::TearDown();
  }
  void restoreWiring() {
    if (!overridden_) return;
    HandObjectFlags::requestDrop = savedDrop_;
    HandObjectFlags::setGunInHand = savedGun_;
    overridden_ = false;
  }

  std::vector<std::string> drops, guns;

 private:
  bool overridden_ = false;
  std::function<void(GameObject&)> savedDrop_, savedGun_;
};

TEST_F(HandSwapTest, ASecondItemDropsTheFirstAndShowsAfterItsSequence) {
  start();
  take("Apple");
  EXPECT_TRUE(hands().HasObjectInHand);
  seconds(1.1);
  ASSERT_TRUE(shown("HandApple"));
  EXPECT_TRUE(controller().HandObjectThrow);

  take("CocaCola");
  EXPECT_EQ(drops, std::vector<std::string>{"HandApple"});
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
  EXPECT_TRUE(drops.empty());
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
  EXPECT_EQ(drops, std::vector<std::string>{"HandMap"});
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
  EXPECT_TRUE(drops.empty());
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

TEST_F(HandSwapTest, GunsAreArmedWhenTheyComeIntoTheHands) {
  start();
  for (const char* gun : {"BubbleGun", "LaserGun", "WaterGUn"}) {
    take(gun);
    seconds(1.1);
  }
  EXPECT_EQ(guns, (std::vector<std::string>{"HandBubbleGun", "HandLaserGun", "HandWaterGun"}));
  EXPECT_EQ(drops, (std::vector<std::string>{"HandBubbleGun", "HandLaserGun"}));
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
  EXPECT_EQ(drops, std::vector<std::string>{"HandStoreKeyWhite"});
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
