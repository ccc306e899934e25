/*
 * Checks how an item leaves the hands, with real physics. A test puts an item in the hands with
 * hold, then asks for a throw through ThrowMe or by setting a request flag on the hand object's
 * ThrowEventCall. A later frame carries the request out, not the call itself, so frames are run
 * before the copies, the hands and the log are examined. A request that cannot be met yet may stay
 * pending, and several tests pin down when it is kept and when it is dropped.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/MathUtil.h"
#include "game/player/SC_FPSController.h"
#include "game/player/ThrowEventCall.h"
#include "game/player/ThrowMe.h"
#include "tests/game/player/ThrowingFixture.h"

namespace hc::test {
namespace {

constexpr float kStep = 0.02f;  // one physics step: how long a plain force acts

class ThrowingTest : public ThrowingFixture {
 protected:
  void SetUp() override {
    ThrowingFixture::SetUp();
    // Loads the scene at the default level 3 and clears the log, so the line counts below start
    // from zero.
    start();
  }
  ThrowEventCall& thrower(const std::string& name = "HandApple") {
    return component<ThrowEventCall>(hand(name));
  }
  Transform& throwPoint() { return object(hand("ThrowPoint")).transform(); }
  // Turned half round, the view ray meets nothing; lookAhead restores the identity rotation, which
  // faces the wall towards -z.
  void lookBehind() { object("Player").transform().setLocalRotation(eulerDegrees({0, 180, 0})); }
  void lookAhead() { object("Player").transform().setLocalRotation(glm::quat(1, 0, 0, 0)); }
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between them, so this bound accepts about half a degree.
  static bool sameTurn(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
  }
};

TEST_F(ThrowingTest, AnAimedThrowPushesACopyFromTheHandsTowardsWhatTheViewHits) {
  hold("HandApple");
  frames(1);
  // Taken while the item is still held: the aim runs from this point to the hit, and the copy must
  // keep this rotation.
  const glm::vec3 from = throwPoint().position();
  const glm::quat turn = throwPoint().rotation();
  ThrowMe::instance->Throw();
  frames(1);

  ASSERT_EQ(copies("Apple").size(), 1u);
  GameObject& apple = *copies("Apple").front();
  EXPECT_EQ(logCount("ThrowCalled"), 1u);
  EXPECT_EQ(logCount("Last HandObject Was HandApple"), 1u);
  EXPECT_FALSE(thrower().isSimpleThrow);
  EXPECT_FALSE(controller().HandObjectThrow);
  EXPECT_FALSE(hands().HasObjectInHand);
  EXPECT_TRUE(controller().NoItemPose);
  EXPECT_FALSE(active(hand("HandApple")));
  EXPECT_FALSE(active("Controls/Throw"));
  // The view ray met the wall's face straight ahead of the camera.
  EXPECT_NEAR(thrower().hit.point.z, -3.5f, 1e-3f);
  EXPECT_NEAR(thrower().hit.point.y, 1.6f, 1e-3f);
  EXPECT_TRUE(sameTurn(apple.transform().rotation(), turn)) << "keeps the hands' rotation";

  // A plain force of 30 acts on the 1 kg copy for one step; after that only
  // gravity changes its flight, until it lands on the floor.
  const glm::vec3 aim = glm::normalize(thrower().hit.point - from);
  // Gravity changes only the vertical speed, so comparing level parts isolates the push.
  auto level = [](glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); };
  // One more frame lets physics take up the force before the velocity is read.
  frames(1);
  const glm::vec3 pushed = level(body(apple).velocity());
  // Force 30 for 0.02 s on 1 kg gives 0.6 m/s along the aim; the length of the levelled aim scales
  // that down to its horizontal share.
  EXPECT_NEAR(glm::length(pushed), thrower().ThrowForce * kStep * glm::length(level(aim)), 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(pushed), glm::normalize(level(aim))), 1.0f, 1e-4f);
  frames(15);
  EXPECT_NEAR(glm::length(level(body(apple).velocity()) - pushed), 0.0f, 1e-3f);
  seconds(2);
  EXPECT_NEAR(apple.transform().position().y, 0.08f, 0.02f) << "on the floor";
  EXPECT_LT(apple.transform().position().z, from.z - 0.2f) << "towards the wall";
}

// With nothing under the view ray the request stays set and the item stays in the hands, here for
// 30 frames. Turning back to the wall completes that same request, with no second call to Throw.
TEST_F(ThrowingTest, AThrowAtOpenSkyWaitsUntilTheViewFindsSomething) {
  hold("HandApple");
  lookBehind();
  frames(1);
  ThrowMe::instance->Throw();
  frames(30);
  EXPECT_TRUE(copies("Apple").empty());
  EXPECT_TRUE(thrower().isSimpleThrow);
  EXPECT_TRUE(hands().HasObjectInHand);
  EXPECT_TRUE(active(hand("HandApple")));
  lookAhead();
  frames(1);
  EXPECT_EQ(copies("Apple").size(), 1u);
  EXPECT_FALSE(thrower().isSimpleThrow);
}

TEST_F(ThrowingTest, ADropTurnsTheCopyOverAndLetsItFallOntoTheFloor) {
  hold("HandApple");
  // Differs from the apple in the hands on purpose: the copy shows that a drop takes its template
  // from this field, which also ends up in ObjectsToThrow.
  thrower().MainPrefabObject = "Balloon";
  frames(1);
  const glm::vec3 from = throwPoint().position();
  const glm::quat turn = throwPoint().rotation();
  thrower().isAutoThrow = true;
  frames(1);

  ASSERT_EQ(copies("Balloon").size(), 1u);
  GameObject& apple = *copies("Balloon").front();
  EXPECT_EQ(thrower().ObjectsToThrow, "Balloon");
  EXPECT_EQ(logCount("Last HandObject Was HandApple"), 1u);
  EXPECT_FALSE(active(hand("HandApple")));
  EXPECT_TRUE(hands().HasObjectInHand) << "the new item is on its way";
  EXPECT_FALSE(controller().HandObjectThrow);
  EXPECT_FALSE(thrower().isAutoThrow);
  EXPECT_TRUE(body(apple).useGravity()) << "the template floats; a dropped copy falls";
  // Multiplying on the right turns the copy about its own x axis, after the hands' rotation has
  // been applied.
  EXPECT_TRUE(sameTurn(apple.transform().rotation(), turn * eulerDegrees({-90, 0, 0})));
  // The tolerance leaves room for the first moment of the fall.
  EXPECT_NEAR(glm::length(apple.transform().position() - from), 0.0f, 0.05f);
  EXPECT_NEAR(body(apple).velocity().x, 0.0f, 1e-4f) << "no push, only gravity";
  EXPECT_NEAR(body(apple).velocity().z, 0.0f, 1e-4f);
  seconds(3);
  EXPECT_NEAR(apple.transform().position().y, 0.08f, 0.02f) << "resting on the floor";
  EXPECT_NEAR(apple.transform().position().x, from.x, 0.05f);
}

// Two requests make two copies, and the checks by index rely on copies listing the thrown one
// first. HasObjectInHand ends false because of the throw; a drop alone leaves it true, as the test
// before shows.
TEST_F(ThrowingTest, BothRequestsInOneFrameMakeTheThrownCopyFirst) {
  hold("HandApple");
  frames(1);
  thrower().isSimpleThrow = true;
  thrower().isAutoThrow = true;
  frames(1);
  ASSERT_EQ(copies("Apple").size(), 2u);
  EXPECT_FALSE(hands().HasObjectInHand);
  // The push is worth about 0.6 m/s towards -z, so the limits of -0.5 and -0.1 tell a thrown copy
  // from one that merely falls.
  frames(2);
  // The thrown one flies off towards the wall; the dropped one only falls.
  EXPECT_LT(body(*copies("Apple")[0]).velocity().z, -0.5f);
  EXPECT_GT(body(*copies("Apple")[1]).velocity().z, -0.1f);
}

// The request is stored on the hand object but not acted on while that object is inactive. Showing
// it again is enough to release the throw, so Throw is called only once.
TEST_F(ThrowingTest, ARequestOnAHiddenHandObjectWaitsUntilItIsShownAgain) {
  hold("HandApple");
  frames(1);
  object(hand("HandApple")).SetActive(false);  // a door took the item from view
  ThrowMe::instance->Throw();
  frames(10);
  EXPECT_TRUE(copies("Apple").empty());
  hold("HandApple");
  frames(1);
  EXPECT_EQ(copies("Apple").size(), 1u);
}

// No item has been held since the scene loaded, so there is no hand object to pass the request to.
TEST_F(ThrowingTest, ThrowCalledBeforeAnyItemWasHeldOnlyWritesItsLine) {
  ThrowMe::instance->Throw();
  frames(5);
  EXPECT_EQ(logCount("ThrowCalled"), 1u);
  EXPECT_TRUE(copies("Apple").empty());
}

// Once the hands are empty, Throw must not leave isSimpleThrow set. A leftover request would fire
// as soon as the apple was taken again, giving a second copy and hiding the hand object.
TEST_F(ThrowingTest, ASecondThrowAfterTheItemLeftIsNotKeptForTheNextTake) {
  hold("HandApple");
  frames(1);
  ThrowMe::instance->Throw();
  frames(1);
  ASSERT_EQ(copies("Apple").size(), 1u);
  ThrowMe::instance->Throw();  // the throw animation lets go after the control did
  frames(5);
  EXPECT_FALSE(thrower().isSimpleThrow);
  hold("HandApple");
  frames(5);
  EXPECT_EQ(copies("Apple").size(), 1u);
  EXPECT_TRUE(active(hand("HandApple"))) << "the apple taken again stays in the hands";
}

// A null placement must not leave the item stuck in view: the hand object is still hidden, one
// warning names it, and no copy is made.
TEST_F(ThrowingTest, AHandObjectWithoutItsPlacementEmptiesTheHandsWithoutACopy) {
  hold("HandApple");
  thrower().PrefabPositionToThrow = nullptr;
  frames(1);
  thrower().isAutoThrow = true;
  frames(1);
  EXPECT_TRUE(copies("Apple").empty());
  EXPECT_FALSE(active(hand("HandApple")));
  EXPECT_EQ(logCount("Warning: Player/Camera/Hands/HandApple: ThrowEventCall has no "
                     "PrefabPositionToThrow"),
            1u);
}

TEST_F(ThrowingTest, EmptyHandsLetGoOfTheBubbleAndLaserGunsButNotTheWaterGun) {
  for (const char* gun : {"HandBubbleGun", "HandLaserGun", "HandWaterGun"}) hold(gun);
  hold("HandApple");
  controller().isFryPanInHand = true;
  thrower().isSimpleThrow = true;
  // Called directly with no frame in between, so the pending isSimpleThrow is cancelled before
  // anything can act on it. HandObject is the apple because hold ran for it last.
  hands().ThrowObject();
  EXPECT_FALSE(component<Firing>(hand("HandBubbleGun")).isGunInHand);
  EXPECT_FALSE(component<Firing>(hand("HandLaserGun")).isGunInHand);
  EXPECT_TRUE(component<Firing>(hand("HandWaterGun")).isGunInHand);
  EXPECT_FALSE(controller().isFryPanInHand);
  EXPECT_FALSE(thrower().isSimpleThrow);
  EXPECT_EQ(hands().HandObject.get(), &object(hand("HandApple"))) << "still names it";

  world().log().clear();
  // HandObject still names the apple here, yet neither call writes a line, since HasObjectInHand
  // is already false.
  hands().ThrowObject();
  hands().ThrowObjects();
  EXPECT_TRUE(world().log().lines().empty()) << "nothing in the hands: nothing to clear";
}

}  // namespace
}  // namespace hc::test
