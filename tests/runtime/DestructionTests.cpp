/*
 * Checks how a world retires objects and components: what destroy() postpones, which lifecycle
 * steps still run, and what handles read afterwards. A destroy request only queues the target, so
 * the tests step the world with frames() before they expect a handle to turn empty. Probe
 * components write their steps into the fixture's shared list, and comparing that list shows order
 * as well as absence. Clearing it first drops the Awake and OnEnable entries of the setup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/Probe.h"

namespace hc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Destruction : public ::testing::Test, public WorldFixture {};

TEST_F(Destruction, IsDeferredToTheEndOfTheFrame) {
  GameObject& doomed = world.createObject("Doomed");
  probe(doomed);
  const Handle<GameObject> handle(&doomed);
  probe(world.createObject("Killer")).onUpdate = [&](Probe& self) {
    // Only the first update may ask for the destruction, since doomed is a reference to an object
    // that is gone once that frame ends.
    if (self.updates != 1) return;
    world.destroy(doomed);
    EXPECT_TRUE(handle);  // still there for the rest of the frame
  };
  calls.clear();
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(calls, ElementsAre("Doomed:Start", "Killer:Start", "Doomed:Update", "Killer:Update",
                                 "Doomed:OnDisable", "Doomed:OnDestroy"));
}

TEST_F(Destruction, DelayIsInScaledTime) {
  world.time().setTimeScale(0.5f);
  GameObject& doomed = world.createObject("Doomed");
  const Handle<GameObject> handle(&doomed);
  world.destroy(doomed, 1.0);
  // Each frame adds 1/60 × 0.5 = 1/120 of a scaled second, so 119 frames reach about 0.992 and the
  // 120th reaches the delay of 1.0.
  frames(119);
  EXPECT_TRUE(handle);
  frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(Destruction, ParentTakesItsChildrenAlong) {
  GameObject& parent = world.createObject("Parent");
  GameObject& child = parent.addChild(loose("Child"));
  GameObject& hidden = child.addChild(loose("Hidden", false));
  probe(child);
  probe(hidden);  // never woke: no OnDisable, no OnDestroy
  const Handle<GameObject> childHandle(&child), hiddenHandle(&hidden);
  frames(1);
  calls.clear();
  world.destroy(parent);
  // The request came between frames, so the child still gets this frame's Update before it is
  // disabled and destroyed.
  frames(1);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(hiddenHandle);
  EXPECT_THAT(calls, ElementsAre("Child:Update", "Child:OnDisable", "Child:OnDestroy"));
}

TEST_F(Destruction, ComponentGoesAloneAndATransformNotAtAll) {
  GameObject& o = world.createObject("O");
  Probe& p = probe(o);
  const Handle<Probe> handle(&p);
  world.destroy(p);
  // The request for the transform is ignored: after the frame the object still has it, while the
  // probe is gone.
  world.destroy(o.transform());
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_NE(o.GetComponent<Transform>(), nullptr);
}

TEST_F(Destruction, InactiveObjectIsDestroyedWithoutSteps) {
  GameObject& o = world.createObject("O");
  // Going inactive before the probe is added means the probe never wakes, so it has no OnDisable
  // or OnDestroy to run either.
  o.SetActive(false);
  probe(o);
  const Handle<GameObject> handle(&o);
  world.destroy(o);
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Destruction, DestroyingTwiceOrAnAlreadyDestroyedChildIsHarmless) {
  GameObject& parent = world.createObject("Parent");
  GameObject& child = parent.addChild(loose("Child"));
  probe(child);
  world.destroy(parent);
  // The child is already doomed through its parent, and the parent is then queued again; the three
  // requests must still give one OnDestroy.
  world.destroy(child);
  world.destroy(parent);
  frames(1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Child:OnDestroy"), 1);
}

TEST_F(Destruction, InstantiateCopiesANamedTemplateAtAPlacement) {
  world.setTemplateFactory([&](std::string_view name, World&) -> std::unique_ptr<GameObject> {
    if (name != "Crate") return nullptr;
    auto crate = loose("Crate");
    probe(*crate);
    return crate;
  });
  const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  GameObject* copy = world.instantiate("Crate", {1, 2, 3}, turn);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(glm::dot(copy->transform().rotation(), turn), 1.0f);
  // Start is missing because no frame has run yet; instantiate() itself only gets as far as waking
  // and enabling the copy.
  EXPECT_THAT(calls, ElementsAre("Crate:Awake", "Crate:OnEnable"));

  EXPECT_EQ(world.instantiate("Nothing", {}, {}), nullptr);
  EXPECT_THAT(world.log().lines(), ElementsAre("Warning: no template \"Nothing\" to copy"));
}

TEST_F(Destruction, HandlesReadEmptyAndHelpersIgnoreEmptyHandles) {
  GameObject& o = world.createObject("O");
  Probe& p = probe(o);
  Handle<GameObject> object(&o);
  Handle<Probe> component(&p);
  const Handle<Component> widened = component;
  EXPECT_EQ(widened.get(), &p);

  world.destroy(o);
  frames(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(widened);
  EXPECT_EQ(object.get(), nullptr);
  // A new object may take the freed slot; the old handle must not see it.
  GameObject& other = world.createObject("Other");
  EXPECT_FALSE(object);
  EXPECT_FALSE(IsActiveInScene(object));

  // Covers both kinds of empty handle: one whose object was destroyed and one that never pointed
  // at anything.
  for (const Handle<GameObject>& h : {object, Handle<GameObject>()}) {
    Activate(h);
    Deactivate(h);
    SetActive(h, true);
  }
  SetEnabled(component, false);
  SetEnabled(Handle<Probe>(), true);
  // Had the old handle reached a reused slot, Deactivate() would have acted on this object.
  EXPECT_TRUE(other.activeInHierarchy());
}

}  // namespace
}  // namespace hc::test
