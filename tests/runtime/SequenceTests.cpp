/*
 * Runs coroutines owned by a component and checks on which frame each part runs, how waits count
 * scaled time and what ends them early. Each part writes its label and the frame number to a list,
 * so a test compares strings such as "b@60". The first part runs inside StartSequence, and later
 * parts run only while the world steps. Fixed physics steps are tested here too, because they draw
 * on the same scaled time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/runtime/Probe.h"

namespace hc::test {
namespace {

using ::testing::ElementsAre;

// Writes "<label>@<frame>" at each step of its sequences.
class Sequencer : public Behaviour {
 public:
  std::vector<std::string> steps;

  // A wait of 0 still suspends: "end" comes on a later frame than "begin".
  Sequence waitOnce(double seconds) {
    mark("begin");
    co_await Wait(seconds);
    mark("end");
  }
  // No wait lies between "b" and "c", so both carry the same frame number.
  Sequence twoWaits() {
    mark("a");
    co_await Wait(1.0);
    mark("b");
    mark("c");
    co_await Wait(1.0);
    mark("d");
  }
  // Has no end of its own, so it stops only when something outside ends it.
  Sequence ticking() {
    for (;;) {
      co_await Wait(1.0);
      mark("tick");
    }
  }
  // Switching the object off doesn't cut the running step short. The code goes on to the next
  // co_await and is never resumed from there.
  Sequence switchesOwnObjectOff() {
    co_await Wait(1.0);
    mark("off");
    gameObject().SetActive(false);
    mark("rest of step");
    co_await Wait(1.0);
    mark("never");
  }
  // Starts new sequences from inside a resumed one, so the set of waiting sequences grows while it
  // is being worked through.
  Sequence startsMore(int count) {
    co_await Wait(1.0);
    for (int i = 0; i < count; ++i) StartSequence(waitOnce(0.0));
    mark("started");
  }

  void mark(const std::string& label) {
    steps.push_back(label + "@" + std::to_string(world().time().frameCount()));
  }
};

class Sequences : public ::testing::Test, public WorldFixture {
 protected:
  // The world lives in a base class and is therefore ready when this reference is bound.
  Sequencer& seq = world.createObject("S").AddComponent<Sequencer>();
};

TEST_F(Sequences, StartingRunsUpToTheFirstWaitAndAWaitEndRunsUpToTheNext) {
  seq.StartSequence(seq.twoWaits());
  EXPECT_THAT(seq.steps, ElementsAre("a@0"));
  frames(60);
  EXPECT_THAT(seq.steps, ElementsAre("a@0", "b@60", "c@60"));
  frames(60);
  EXPECT_THAT(seq.steps, ElementsAre("a@0", "b@60", "c@60", "d@120"));
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
}

TEST_F(Sequences, WaitEndsOnTheFirstFrameWithEnoughScaledTime) {
  // The expected count is the wait divided by frame times scale, rounded up. A wait of 0.1 with
  // frames of 0.03 gives 3.33, so 4 frames; 3.0 at scale 2 with frames of 0.05 gives 30.
  struct Case {
    double wait;
    float scale;
    double frame;
    int frames;
  };
  const Case cases[] = {
      {2.0, 1.0f, 1.0 / 60.0, 120}, {0.5, 1.0f, 1.0 / 60.0, 30}, {1.0, 0.5f, 1.0 / 60.0, 120},
      {0.01, 1.0f, 1.0 / 60.0, 1},  {0.1, 1.0f, 0.03, 4},        {3.0, 2.0f, 0.05, 30},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no time or scale carries over.
    World w;
    w.time().setTimeScale(c.scale);
    auto& s = w.createObject("S").AddComponent<Sequencer>();
    w.step(c.frame);  // begin mid-run, not at time zero
    s.StartSequence(s.waitOnce(c.wait));
    int n = 0;
    // Two steps mean "begin" and "end". The bound turns a wait that never ends into a failed check
    // instead of a hang.
    while (s.steps.size() < 2 && n < 10000) {
      w.step(c.frame);
      ++n;
    }
    EXPECT_EQ(n, c.frames) << "wait " << c.wait << " at scale " << c.scale;
  }
}

TEST_F(Sequences, TimeScaleZeroEndsNoWaitAndRunsNoPhysicsStep) {
  auto& counter = world.addSystem(std::make_unique<FixedStepCounter>());
  seq.StartSequence(seq.waitOnce(0.5));
  world.time().setTimeScale(0.0f);
  frames(600);
  EXPECT_EQ(seq.steps.size(), 1u);
  EXPECT_EQ(counter.total, 0);
  world.time().setTimeScale(1.0f);
  // The 600 frames at scale 0 counted for nothing, so the full 0.5 seconds, 30 frames, are still
  // to come.
  frames(30);
  EXPECT_EQ(seq.steps.size(), 2u);
}

TEST_F(Sequences, TimeScaleZeroAfterALongFrameRunsNoPhysicsStep) {
  auto& counter = world.addSystem(std::make_unique<FixedStepCounter>());
  // Half a second would need 25 steps of 0.02, but one frame runs 5 at most. The time left over
  // must not produce steps once the scale is 0.
  world.step(0.5);  // far more than the catch-up cap
  EXPECT_EQ(counter.total, 5);
  world.time().setTimeScale(0.0f);
  frames(3);
  EXPECT_EQ(counter.total, 5);
}

TEST_F(Sequences, PhysicsRunsFixedStepsOfScaledTime) {
  // Each case adds up to one second of scaled time, hence 50 steps of 0.02. A frame of 0.05 is
  // worth 2.5 steps, so some frames run 2 and others 3.
  struct Case {
    double frame;
    float scale;
    int frames;
    int steps;
    int mostPerFrame;
  };
  const Case cases[] = {
      {1.0 / 60.0, 1.0f, 60, 50, 1},
      {0.05, 1.0f, 20, 50, 3},
      {0.02, 1.0f, 50, 50, 1},
      {1.0 / 60.0, 0.5f, 120, 50, 1},
  };
  for (const Case& c : cases) {
    World w;
    auto& counter = w.addSystem(std::make_unique<FixedStepCounter>());
    w.time().setTimeScale(c.scale);
    int most = 0;
    for (int i = 0; i < c.frames; ++i) {
      w.step(c.frame);
      most = std::max(most, counter.thisFrame);
    }
    EXPECT_EQ(counter.total, c.steps) << "frame " << c.frame;
    EXPECT_EQ(most, c.mostPerFrame) << "frame " << c.frame;
    EXPECT_DOUBLE_EQ(counter.lastStep, Time::kFixedStep);
  }
}

TEST_F(Sequences, TimeScaleChangeAppliesFromTheNextFrame) {
  struct DeltaRecorder : System {
    std::vector<float> deltas;
    void update(World& w, double) override { deltas.push_back(w.time().deltaTime()); }
  };
  auto& recorder = world.addSystem(std::make_unique<DeltaRecorder>());
  // The scale is set during the second update. That frame keeps its full delta, and the third is
  // the first to see 0.
  world.createObject("P").AddComponent<Probe>(&calls).onUpdate = [&](Probe& p) {
    if (p.updates == 2) world.time().setTimeScale(0.0f);
  };
  frames(3);
  EXPECT_THAT(recorder.deltas, ElementsAre(float(kFrame), float(kFrame), 0.0f));
}

TEST_F(Sequences, DeactivatingEndsSequencesButSwitchingOffKeepsThem) {
  seq.StartSequence(seq.ticking());
  frames(60);
  // Switching the component off leaves its sequence running, as "tick@120" shows. Deactivating the
  // object below ends it for good, and activating it again brings nothing back.
  seq.setEnabled(false);
  frames(60);
  EXPECT_THAT(seq.steps, ElementsAre("tick@60", "tick@120"));
  seq.setEnabled(true);
  seq.gameObject().SetActive(false);
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
  seq.gameObject().SetActive(true);
  frames(120);
  EXPECT_EQ(seq.steps.size(), 2u);
}

TEST_F(Sequences, DeactivatingAParentEndsTheChildsSequences) {
  GameObject& parent = world.createObject("Parent");
  auto& child = parent.addChild(WorldFixture::loose("Child")).AddComponent<Sequencer>();
  child.StartSequence(child.ticking());
  // Off and on again with no frame between: the sequence has to end at the moment of the switch,
  // not at the next step.
  parent.SetActive(false);
  parent.SetActive(true);
  frames(120);
  EXPECT_TRUE(child.steps.empty());
}

// Both sequences are due on frame 60. The first switches the object off, and the second, due in
// the same pass, must not tick any more.
TEST_F(Sequences, StepThatDeactivatesItsOwnObjectEndsTheSequenceCleanly) {
  seq.StartSequence(seq.switchesOwnObjectOff());
  seq.StartSequence(seq.ticking());
  frames(60);
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
  seq.gameObject().SetActive(true);
  frames(120);
  EXPECT_THAT(seq.steps, ElementsAre("off@60", "rest of step@60"));
}

// The 100 new waits of 0 are already over on frame 60 but must not end in the pass that started
// them. They end on frame 61.
TEST_F(Sequences, SequencesStartedWhileResumingWaitForTheNextPass) {
  seq.StartSequence(seq.startsMore(100));
  frames(60);
  EXPECT_EQ(seq.steps.size(), 101u);  // 100 begins and "started"
  EXPECT_EQ(world.sequences().waitingCount(), 100u);
  frames(1);
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
  EXPECT_EQ(std::count(seq.steps.begin(), seq.steps.end(), "end@61"), 100);
}

TEST_F(Sequences, StartingOnAnInactiveObjectRunsNoStepAndNamesTheObject) {
  GameObject& parent = world.createObject("Parent");
  auto& child = parent.addChild(WorldFixture::loose("Child")).AddComponent<Sequencer>();
  const std::function<void()> switchOff[] = {
      [&] { child.gameObject().SetActive(false); },
      [&] { parent.SetActive(false); },
  };
  for (const auto& off : switchOff) {
    // Undoes the case before, so that each case has just one reason for the child to be inactive.
    parent.SetActive(true);
    child.gameObject().SetActive(true);
    off();
    world.log().clear();
    child.StartSequence(child.twoWaits());
    EXPECT_TRUE(child.steps.empty());
    EXPECT_EQ(world.sequences().waitingCount(), 0u);
    ASSERT_EQ(world.log().size(), 1u);
    EXPECT_NE(world.log().lines()[0].find("Parent/Child"), std::string::npos)
        << world.log().lines()[0];
  }
  parent.SetActive(true);
  child.gameObject().SetActive(true);
  frames(120);
  EXPECT_TRUE(child.steps.empty());
}

TEST_F(Sequences, FirstStepsThatSwitchTheirObjectOffKeepNothingWaiting) {
  // The object comes in as a parameter, which the coroutine keeps. A capture would live in the
  // lambda, and that is gone once this statement ends while the sequence could still be waiting.
  seq.StartSequence([](Sequencer& s) -> Sequence {
    s.mark("first");
    s.gameObject().SetActive(false);
    co_await Wait(1.0);
    s.mark("never");
  }(seq));
  // The object went off inside StartSequence, before the first wait was reached, so that wait must
  // not be kept.
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
  seq.gameObject().SetActive(true);
  frames(120);
  EXPECT_THAT(seq.steps, ElementsAre("first@0"));
}

TEST_F(Sequences, DestroyingTheOwnerEndsItsSequences) {
  seq.StartSequence(seq.ticking());
  world.destroy(seq.gameObject());
  frames(1);
  EXPECT_EQ(world.sequences().waitingCount(), 0u);
  // Runs past the time of the next tick, so a sequence still held anywhere would come due after
  // its owner is gone.
  frames(120);
}

}  // namespace
}  // namespace hc::test
