/*
 * Puts tagged boxes in front of the player's camera, presses F and checks the prompt, the log, the
 * hands, the pose and the on-screen controls. A test starts with start(), then uses place() and
 * pressF(), or take() for both at once. What a press sets off takes time: a hand object shows
 * after about a second and a taken item leaves the world after half a second, so the waits of 1.1
 * and 0.6 seconds sit just past those moments.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/game/player/HandsFixture.h"

namespace hc::test {
namespace {

class LookAtLoopTest : public HandsFixture {};

// Each of the 24 tags, looked at in range at level 1 with empty hands and F
// pressed: the prompt's line, what comes into the hands a second later, the
// pose, the controls, and whether the looked-at object goes.
TEST_F(LookAtLoopTest, EveryTagShowsItsPromptAndRunsItsBranch) {
  struct Case {
    const char* tag;
    const char* line;  // "" for none
    const char* hand;  // "" for none
    char pose;         // N none, A small item, F frying pan, G gun, T torch, O oil
    bool throwShown, fireShown, taken;
  };
  // Tags and log lines are compared letter for letter, so spellings such as WaterGUn and
  // BatteryhDetected have to match the game's strings.
  const std::vector<Case> cases = {
      {"Apple", "AppleDetected", "HandApple", 'A', true, false, true},
      {"CocaCola", "CocaColaDetected", "HandCocaCola", 'A', true, false, true},
      {"Powder", "CocaColaDetected", "HandPowder", 'T', true, false, true},
      {"Plates", "PlatesDetected", "HandPlates", 'A', true, false, true},
      {"Torch", "TorchDetected", "HandTorch", 'T', true, false, true},
      {"Battery", "BatteryhDetected", "", 'N', false, false, false},  // no torch yet
      {"FryPan", "FryPanDetected", "HandFryPan", 'F', true, false, true},
      {"Medicine", "MedicineDetected", "HandMedicine", 'F', false, false, true},
      {"BubbleGun", "GunDetected", "HandBubbleGun", 'G', true, true, true},
      {"LaserGun", "GunDetected", "HandLaserGun", 'G', true, true, true},
      {"OilPump", "OilDetectedDetected", "HandOilPump", 'O', true, true, true},
      {"WaterGUn", "GunDetected", "HandWaterGun", 'G', true, true, true},
      {"StoreKeyWhite", "StoreKeyDetectedWhite", "HandStoreKeyWhite", 'F', true, false, true},
      {"StoreKeyRed", "StoreKeyDetectedRed", "HandStoreKeyRed", 'F', true, false, true},
      {"StoreKeyGreen", "StoreKeyDetectedGreen", "HandStoreKeyGreen", 'F', true, false, true},
      {"DoorWithKey", "DoorDetected", "", 'N', false, false, false},
      {"Switch", "SwitchDetected", "", 'N', true, false, false},
      {"SimpleDoor", "", "", 'N', false, false, false},
      {"StoreRoomDoor", "DoorDetected", "", 'N', false, false, false},
      {"LowerDoor", "DoorDetected", "", 'N', false, false, false},
      {"FireAlaram", "FireAlaramDetected", "", 'N', false, false, false},
      {"Napkin", "NapkinDetected", "HandNapkin", 'A', false, false, true},
      {"Map", "MapDetected", "HandMap", 'A', true, false, true},
      {"WaterBottle", "WaterBottleDetected", "HandWaterBottle", 'A', true, false, true},
  };
  // Several tags share a line, so 24 cases need 18 entries. Each is checked in both directions:
  // SimpleDoor, with an empty line, must log none of them.
  const std::vector<std::string> detectedLines = {
      "AppleDetected",         "CocaColaDetected",    "PlatesDetected",
      "TorchDetected",         "BatteryhDetected",    "FryPanDetected",
      "MedicineDetected",      "GunDetected",         "OilDetectedDetected",
      "StoreKeyDetectedWhite", "StoreKeyDetectedRed", "StoreKeyDetectedGreen",
      "DoorDetected",          "SwitchDetected",      "FireAlaramDetected",
      "NapkinDetected",        "MapDetected",         "WaterBottleDetected"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // A fresh start for each case empties the hands and the log; otherwise the item from the case
    // before would be swapped out.
    start();
    // The handle reads as null once the object is destroyed, which is how the last check of the
    // case tells a taken item.
    const Handle<GameObject> target = &place(c.tag);
    frames(1);
    EXPECT_TRUE(promptShown());
    for (const std::string& line : detectedLines)
      EXPECT_EQ(logCount(line) > 0, line == c.line) << line;

    pressF();
    // The medicine and the napkin open a dialogue that holds up the game, so it is closed before
    // the wait for the hand object.
    if (std::string(c.tag) == "Medicine") closeDialogue();
    if (std::string(c.tag) == "Napkin") closeDialogue();
    seconds(1.1);
    // Eight hand objects are checked for being shown or hidden; the other items are covered by the
    // HandObject check that follows.
    for (const char* hand : {"HandApple", "HandCocaCola", "HandPowder", "HandTorch", "HandMedicine",
                             "HandOilPump", "HandWaterGun", "HandNapkin"})
      EXPECT_EQ(shown(hand), std::string(hand) == c.hand) << hand;
    if (*c.hand) {
      EXPECT_EQ(hands().HandObject.get(),
                world().findPath(std::string("Player/Camera/Hands/") + c.hand));
    }
    // One character per pose flag, with a dot for an unset one: the gun pose alone reads "...G..".
    // Two poses set together would fail the count.
    const std::string poses = {
        controller().NoItemPose ? 'N' : '.', controller().ApplePose ? 'A' : '.',
        controller().FryPanPose ? 'F' : '.', controller().GunPose ? 'G' : '.',
        controller().TorchPose ? 'T' : '.',  controller().OilSprayPose ? 'O' : '.'};
    EXPECT_EQ(std::count_if(poses.begin(), poses.end(), [](char p) { return p != '.'; }), 1)
        << poses;
    EXPECT_NE(poses.find(c.pose), std::string::npos) << poses;
    EXPECT_EQ(active("Controls/Throw"), c.throwShown);
    EXPECT_EQ(active("Controls/Fire"), c.fireShown);
    EXPECT_EQ(target.get() == nullptr, c.taken);
  }
}

TEST_F(LookAtLoopTest, SkyKeepsThePromptAnUntaggedBlockerHidesIt) {
  start();
  place("Apple");
  frames(1);
  ASSERT_TRUE(promptShown());

  controller().rotationX = -45.0f;  // up at the open sky
  frames(2);
  // A look that hits nothing leaves the prompt as it was, yet F must not take the apple it still
  // names.
  EXPECT_TRUE(promptShown());
  pressF();
  seconds(1.1);
  EXPECT_FALSE(shown("HandApple"));
  EXPECT_FALSE(hands().HasObjectInHand);

  controller().rotationX = 0.0f;
  frames(1);
  // At one metre this box stands between the camera and the apple at two, so the look meets it
  // first.
  place("Untagged", {0.0f, 1.62f, -1.0f});
  frames(1);
  EXPECT_FALSE(promptShown());
  pressF();
  seconds(1.1);
  EXPECT_FALSE(shown("HandApple"));
}

TEST_F(LookAtLoopTest, OnlyTheFrameInWhichFGoesDownCounts) {
  start();
  place("Apple");
  controller().rotationX = -45.0f;
  frames(1);
  // F goes down while the camera is on the sky, so its one counting frame is spent before the
  // apple comes into view.
  input().hold(InputControl::key(VirtualKey::F));
  frames(2);
  controller().rotationX = 0.0f;  // turned onto the apple with F still held
  seconds(1.5);
  input().release(InputControl::key(VirtualKey::F));
  EXPECT_FALSE(hands().HasObjectInHand);
  EXPECT_FALSE(shown("HandApple"));
}

// The distance is measured over x and y: the height between the player's
// feet and the item counts, how far along z it is does not.
TEST_F(LookAtLoopTest, RangeCountsHeightButNotDepth) {
  struct Case {
    // With the feet at the origin the item is 1.62 away over x and y: outside 1.5, inside 1.7. At
    // z = -9 it is still 1.62, where a distance over all three axes would be about 9.1.
    float detectedRange;
    glm::vec3 at;
    bool inRange;
  };
  for (const Case c : {Case{1.5f, kAhead, false}, Case{1.7f, kAhead, true},
                       Case{1.7f, {0.0f, 1.62f, -9.0f}, true}}) {
    SCOPED_TRACE(c.at.z);
    start();
    // Set after start(), which loads the scene again and with it a new PlayerInteractions.
    hands().DetectedRange = c.detectedRange;
    place("Apple", c.at);
    frames(1);
    EXPECT_EQ(promptShown(), c.inRange);
    EXPECT_EQ(logCount("AppleDetected") > 0, c.inRange);
    pressF();
    EXPECT_EQ(hands().HasObjectInHand, c.inRange);
  }
}

TEST_F(LookAtLoopTest, BatteriesCountOnlyAfterATorchAndLightItEverySecondOne) {
  start();
  const Handle<GameObject> early = &take("Battery");
  seconds(1.0);
  EXPECT_TRUE(early);
  EXPECT_EQ(hands().batterycount, 0);
  // Left in place, the battery would share the spot where the torch is put next.
  world().destroy(*early.get());

  take("Torch");
  seconds(1.1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The light is put out in each round, so finding it on again is the work of that round's
    // second battery.
    Deactivate(hands().TorchLight);
    take("Battery");
    seconds(0.6);
    EXPECT_EQ(hands().batterycount, 1);
    take("Battery");
    EXPECT_EQ(hands().batterycount, 2);
    // The second battery is counted in this frame, but the light and the reset to 0 come one frame
    // later.
    EXPECT_FALSE(active("Player/Camera/Hands/TorchLight"));
    frames(1);
    EXPECT_TRUE(active("Player/Camera/Hands/TorchLight"));
    EXPECT_EQ(hands().batterycount, 0);
    seconds(0.6);
  }
  EXPECT_TRUE(shown("HandTorch"));  // batteries are not held
}

// A taken item stays in the world for half a second; pressing again in that
// time takes nothing more.
TEST_F(LookAtLoopTest, ATakenItemCannotBeTakenAgainBeforeItGoes) {
  start();
  take("Torch");
  seconds(1.1);
  const Handle<GameObject> battery = &take("Battery");
  frames(1);
  pressF();
  EXPECT_EQ(hands().batterycount, 1);
  // The prompt is already gone while the battery itself still exists.
  EXPECT_FALSE(promptShown());
  EXPECT_TRUE(battery);
  seconds(0.5);
  EXPECT_FALSE(battery);
}

TEST_F(LookAtLoopTest, PickupFrontGoesBackAfterAMoment) {
  start();
  take("Apple");
  Animator& handsAnimator = *hands().PlayerHandsAnimator;
  EXPECT_EQ(logCount("PickUPFront"), 1u);
  EXPECT_TRUE(handsAnimator.GetBool("PickupFront"));
  EXPECT_FALSE(handsAnimator.GetBool("Idle"));
  seconds(0.35);
  EXPECT_FALSE(handsAnimator.GetBool("PickupFront"));
}

}  // namespace
}  // namespace hc::test
