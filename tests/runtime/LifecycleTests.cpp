/*
 * Pins down the order in which components wake, enable, start, update and disable as objects enter
 * the world or are switched. Awake and OnEnable run at once when a component goes live, while
 * Start waits for the start pass that precedes the updates of a frame. The tests build objects
 * either directly in the world or loose and attached later, then step frames and compare the call
 * list that the probes share. Hooks on the probes make changes from inside a step, where the order
 * matters most.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/Probe.h"

namespace hc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public ::testing::Test, public WorldFixture {};

TEST_F(Lifecycle, SceneLoadRunsEveryAwakeBeforeAnyStart) {
  std::vector<std::unique_ptr<GameObject>> roots;
  roots.push_back(loose("A"));
  probe(*roots.back());
  GameObject& child = roots.back()->addChild(loose("B"));
  probe(child);
  roots.push_back(loose("Off", false));
  probe(*roots.back());
  roots.push_back(loose("C"));
  probe(*roots.back());

  // Waking goes parent before child and root by root, with each probe's Awake directly followed by
  // its own OnEnable. The inactive root is attached too but stays silent.
  world.attachRoots(std::move(roots));
  EXPECT_THAT(calls, ElementsAre("A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C:Awake",
                                 "C:OnEnable"));
  calls.clear();
  frames(1);
  EXPECT_THAT(calls,
              ElementsAre("A:Start", "B:Start", "C:Start", "A:Update", "B:Update", "C:Update"));
}

TEST_F(Lifecycle, GroupActivatedInsideAwakeWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  auto root = loose("Level");
  GameObject& group = root->addChild(loose("Group", false));
  probe(group);
  // The hook fires between Level's Awake and its OnEnable, so the whole waking of Group is nested
  // there and Group goes live first.
  probe(*root).onAwake = [&](Probe&) { group.SetActive(true); };
  attach(std::move(root));
  EXPECT_THAT(calls, ElementsAre("Level:Awake", "Group:Awake", "Group:OnEnable", "Level:OnEnable"));
  calls.clear();
  frames(1);
  // Starts follow the order in which components went live.
  EXPECT_THAT(calls, ElementsAre("Group:Start", "Level:Start", "Group:Update", "Level:Update"));
}

TEST_F(Lifecycle, StartRunsExactlyOnceAcrossDisableAndEnable) {
  GameObject& o = world.createObject("A");
  Probe& p = probe(o);
  frames(2);
  p.setEnabled(false);
  frames(1);
  p.setEnabled(true);
  o.SetActive(false);
  o.SetActive(true);
  frames(2);
  EXPECT_EQ(p.starts, 1);
  // Two frames before the switch and two after it count; the frame spent disabled does not, giving
  // 4.
  EXPECT_EQ(p.updates, 4);
  // The three are the first enable, setEnabled(true) and SetActive(true). Each of the last two
  // answers one OnDisable.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "A:OnEnable"), 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "A:OnDisable"), 2);
}

TEST_F(Lifecycle, ComponentAddedDisabledStartsOnTheFrameItIsFirstSwitchedOn) {
  GameObject& o = world.createObject("A");
  Probe& p = probe(o);
  // Awake has already run by now because the object was active when the probe was added, so
  // switching on later brings only OnEnable and Start.
  p.setEnabled(false);
  calls.clear();
  frames(3);
  EXPECT_THAT(calls, IsEmpty());
  p.setEnabled(true);
  frames(1);
  EXPECT_THAT(calls, ElementsAre("A:OnEnable", "A:Start", "A:Update"));
}

TEST_F(Lifecycle, ObjectActivatedDuringUpdatePassStartsAtTheNextFramesStartPass) {
  GameObject& late = world.createObject("Late");
  late.SetActive(false);
  probe(late);
  probe(world.createObject("Switch")).onUpdate = [&](Probe& self) {
    // The start pass of this frame is over when the hook runs, so Late wakes now but gets neither
    // Start nor Update until the next frame.
    if (self.updates == 1) late.SetActive(true);
  };
  frames(1);
  EXPECT_THAT(calls, ElementsAre("Switch:Awake", "Switch:OnEnable", "Switch:Start", "Switch:Update",
                                 "Late:Awake", "Late:OnEnable"));
  calls.clear();
  frames(1);
  EXPECT_THAT(calls, ElementsAre("Late:Start", "Switch:Update", "Late:Update"));
}

TEST_F(Lifecycle, ObjectActivatedInsideStartStartsInTheSamePass) {
  GameObject& late = world.createObject("Late");
  late.SetActive(false);
  probe(late);
  // Here the start pass is still running and picks up Late as well, so it is started in time for
  // the same frame's Update.
  probe(world.createObject("Switch")).onStart = [&](Probe&) { late.SetActive(true); };
  calls.clear();
  frames(1);
  EXPECT_THAT(calls, ElementsAre("Switch:Start", "Late:Awake", "Late:OnEnable", "Late:Start",
                                 "Switch:Update", "Late:Update"));
}

TEST_F(Lifecycle, ActiveInSceneNeedsSelfAndEveryParent) {
  GameObject& top = world.createObject("Top");
  GameObject& mid = top.addChild(loose("Mid"));
  GameObject& leaf = mid.addChild(loose("Leaf"));
  Probe& p = probe(leaf);
  calls.clear();

  mid.SetActive(false);
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_FALSE(p.isActiveAndEnabled());
  // The leaf is already inactive through mid, so this adds no second OnDisable; only the final
  // switch of top brings it back.
  top.SetActive(false);
  mid.SetActive(true);  // still under an inactive top: no change for the leaf
  EXPECT_FALSE(leaf.activeInHierarchy());
  top.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  EXPECT_THAT(calls, ElementsAre("Leaf:OnDisable", "Leaf:OnEnable"));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject& off = world.createObject("Off");
  off.SetActive(false);
  GameObject& o = world.createObject("O");
  probe(o);
  calls.clear();
  // Moving under an inactive parent counts as a loss of activity even though the object's own flag
  // stays on, and leaving that parent restores it.
  o.transform().setParent(&off.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  o.transform().setParent(nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
  EXPECT_THAT(calls, ElementsAre("O:OnDisable", "O:OnEnable"));
}

TEST_F(Lifecycle, OnlyComponentsWithAnUpdateAreOnTheFrameList) {
  struct Still : Component {};
  // The trait depends on whether a type overrides Update, so deriving from Still makes no
  // difference until Moving adds its own.
  struct Moving : Still {
    void Update() override {}
  };
  EXPECT_FALSE(kHasUpdate<Still>);
  EXPECT_TRUE(kHasUpdate<Moving>);
  EXPECT_FALSE(kHasUpdate<Transform>);
}

}  // namespace
}  // namespace hc::test
