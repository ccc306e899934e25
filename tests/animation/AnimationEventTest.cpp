/*
 * Steps a small world in frames of 0.1 s to check that an AnimationEvent calls its bound method
 * once per visit to a state, after that state has run for the set time. The fixture puts the
 * animator, the event and a counting component on one object, and the bool "Throwing" drives the
 * state the event watches. The tests set that bool, step the world and read the counter.
 */
#include "engine/animation/AnimationEvent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

constexpr double kFrame = 0.1;

// Counts the calls the event makes.
class Catcher : public Behaviour {
 public:
  int caught = 0;
  void Catch() { ++caught; }
};

// The hands' throw: "Throw" while the bool is set, released 0.25 s in.
class AnimationEventTest : public ::testing::Test {
 protected:
  World world;
  // makeHands() needs world, and the components below are added to hands, so these members must
  // keep this order.
  GameObject& hands = makeHands();
  Animator& animator = hands.AddComponent<Animator>();
  Catcher& catcher = hands.AddComponent<Catcher>();
  AnimationEvent& release = hands.AddComponent<AnimationEvent>();
  TypeRegistry registry;

  AnimationEventTest() {
    registry.add<Catcher>("Catcher").method("Catch", &Catcher::Catch);
    animator.bools = {"Throwing"};
    animator.states = {"Idle", "Throw"};
    animator.transitions = {{"Idle", "Throw", "", "Throwing", true, 0.0f},
                            {"Throw", "Idle", "", "Throwing", false, 0.0f}};
    release.animator = &animator;
    release.state = "Throw";
    release.time = 0.25f;
    release.onEvent = {Binding{&catcher, registry.find("Catcher")->method("Catch")}};
    hands.SetActive(true);  // wakes with its fields filled in, as a loaded scene does
  }
  GameObject& makeHands() {
    auto child = std::make_unique<GameObject>("Hands");
    child->SetActive(false);
    return world.createObject("Player").addChild(std::move(child));
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
};

TEST_F(AnimationEventTest, RunsOncePerVisitWhenTheStateHasRunItsTime) {
  step(3);
  EXPECT_EQ(catcher.caught, 0) << "never in the state";
  animator.SetBool("Throwing", true);
  // The first of these frames enters the state at 0 s, so three frames reach 0.2 s and a fourth
  // passes the 0.25 s mark.
  step(3);
  EXPECT_EQ(catcher.caught, 0) << "0.2 s into the throw";
  step();
  EXPECT_EQ(catcher.caught, 1) << "0.3 s in";
  step(10);
  EXPECT_EQ(catcher.caught, 1) << "staying in the state calls no more";
  animator.SetBool("Throwing", false);
  // The state has to be left in between, or the five frames below would still belong to the first
  // visit.
  step(2);
  animator.SetBool("Throwing", true);
  step(5);
  EXPECT_EQ(catcher.caught, 2) << "a new visit";
}

TEST_F(AnimationEventTest, AMissingAnimatorOrAnotherStateCallsNothing) {
  release.state = "Jump";
  animator.SetBool("Throwing", true);
  step(5);
  release.animator = nullptr;
  release.state = "Throw";
  step(5);
  EXPECT_EQ(catcher.caught, 0);
}

}  // namespace
}  // namespace hc
