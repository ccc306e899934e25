/*
 * Checks the animator's state graph and the components that drive it or react to it. Most tests
 * share a fixture whose object sleeps until wake(), so a test can still change the graph before
 * the animator reads it. After that they set parameters, step the world in frames of 0.1 s and
 * compare the current state, the parameters and the world's log. The tests for the switch and the
 * trigger zone build their own worlds, because they need other objects around the animator.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/AnimatorSwitch.h"
#include "engine/animation/AnimatorTriggerZone.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

constexpr double kFrame = 0.1;

// Hands of a player that can walk and throw; fields are filled in before the
// object wakes, as the scene loader does.
class AnimatorTest : public ::testing::Test {
 protected:
  World world;
  // Made inactive by makeHands(), which needs world to exist already, so world has to stay
  // declared first.
  GameObject& hands = makeHands();
  Animator& animator = hands.AddComponent<Animator>();

  // A transition lists from, to, trigger, bool, the value that bool must have, and the seconds the
  // state must have run. An empty trigger or bool sets no condition, so "Throw" returns to "Idle"
  // on time alone, while entering it takes both the trigger and "Armed".
  AnimatorTest() {
    animator.bools = {"Walk", "Armed"};
    animator.triggers = {"Throw"};
    animator.floats = {"Speed"};
    animator.states = {"Idle", "Walk", "Throw"};
    animator.defaultState = "Idle";
    animator.transitions = {
        {"Any", "Throw", "Throw", "Armed", true, 0.0f},
        {"Idle", "Walk", "", "Walk", true, 0.0f},
        {"Walk", "Idle", "", "Walk", false, 0.0f},
        {"Throw", "Idle", "", "", true, 0.25f},
    };
  }
  GameObject& makeHands() {
    auto child = std::make_unique<GameObject>("Hands");
    child->SetActive(false);
    return world.createObject("Player").addChild(std::move(child));
  }
  // Activating the object is what makes the animator check its transitions and take its default
  // state, so changes to the graph belong before this call.
  void wake() { hands.SetActive(true); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }
};

TEST_F(AnimatorTest, ParametersKeepWhatWasSet) {
  wake();
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
  animator.SetBool("Walk", true);
  animator.SetFloat("Speed", 2.5f);
  animator.SetTrigger("Throw");
  EXPECT_TRUE(animator.GetBool("Walk"));
  EXPECT_FALSE(animator.GetBool("Armed"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(animator.GetTrigger("Throw"));
  animator.ResetTrigger("Throw");
  EXPECT_FALSE(animator.GetTrigger("Throw"));
  // The names used above are all declared with the matching kind, so no warning may appear.
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesIt) {
  wake();
  animator.SetTrigger("Throw");
  step(3);  // not armed: the throw cannot happen yet
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_TRUE(animator.GetTrigger("Throw"));
  animator.SetBool("Armed", true);
  step();
  // The trigger set four frames ago is still good, and taking the transition uses it up.
  EXPECT_EQ(animator.currentState(), "Throw");
  EXPECT_FALSE(animator.GetTrigger("Throw"));
}

TEST_F(AnimatorTest, TheGraphFollowsBoolsTimeAndNeverReentersFromAny) {
  wake();
  struct Frame {
    const char* what;
    std::function<void(Animator&)> act;
    std::string state;
  };
  const Frame frames[] = {
      {"starts in the default state", [](Animator&) {}, "Idle"},
      {"walks on the bool", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
      {"throws",
       [](Animator& a) {
         a.SetBool("Armed", true);
         a.SetTrigger("Throw");
       },
       "Throw"},
      {"a second throw waits while throwing", [](Animator& a) { a.SetTrigger("Throw"); }, "Throw"},
      {"0.2 s in, still throwing", [](Animator&) {}, "Throw"},
      {"0.3 s in, back to idle", [](Animator&) {}, "Idle"},
      {"the waiting trigger fires", [](Animator&) {}, "Throw"},
  };
  // "Walk" stays set to the end. The sixth row still expects "Idle", so a frame takes one
  // transition and does not run on into "Walk", and in the last row the throw must win over
  // walking.
  for (const Frame& f : frames) {
    f.act(animator);
    step();
    EXPECT_EQ(animator.currentState(), f.state) << f.what;
  }
}

TEST_F(AnimatorTest, AnUndeclaredParameterWarnsOncePerNameAndChangesNothing) {
  wake();
  animator.SetBool("Foo", true);
  // Same name as above, so this call and the read below add no second warning.
  animator.SetBool("Foo", false);
  EXPECT_FALSE(animator.GetBool("Foo"));
  animator.SetTrigger("Jump");
  // The warning for "Jump" was already given for the trigger, and asking for it as a float does
  // not repeat it.
  animator.SetFloat("Jump", 1.0f);
  animator.SetBool("Throw", true);  // a trigger, not a bool
  // The bool call must not have set the trigger that shares its name.
  EXPECT_FALSE(animator.GetTrigger("Throw"));
  step();
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(world.log().lines(),
            (std::vector<std::string>{
                "Warning: Animator on Player/Hands has no parameter \"Foo\"",
                "Warning: Animator on Player/Hands has no parameter \"Jump\"",
                "Warning: Animator on Player/Hands has no bool parameter \"Throw\""}));
}

// Both additions are faulty in a different way: the first leads to a state that does not exist,
// the second waits for a trigger that was not declared. Waking drops them and leaves the fixture's
// own four of the six. They have to be added before wake(), since that is when the list is
// checked.
TEST_F(AnimatorTest, TransitionsToUnknownStatesAreReportedAndDropped) {
  animator.transitions.push_back({"Idle", "Dance", "", "", true, 0.0f});
  animator.transitions.push_back({"Idle", "Walk", "Hop", "", true, 0.0f});
  wake();
  EXPECT_EQ(animator.transitions.size(), 4u);
  EXPECT_EQ(world.log().lines(),
            (std::vector<std::string>{
                "Warning: Animator on Player/Hands: transition from \"Idle\" to \"Dance\" names "
                "an unknown state",
                "Warning: Animator on Player/Hands has no parameter \"Hop\""}));
}

// The free functions take a handle, so callers need not test it first: setters do nothing and
// getters give false or zero.
TEST(AnimatorHelpersTest, AnEmptyHandleDoesNothing) {
  const Handle<Animator> none;
  SetBool(none, "Walk", true);
  SetTrigger(none, "Throw");
  ResetTrigger(none, "Throw");
  SetFloat(none, "Speed", 1.0f);
  EXPECT_FALSE(GetBool(none, "Walk"));
  EXPECT_FLOAT_EQ(GetFloat(none, "Speed"), 0.0f);
}

// Setting a field through its type info replaces the fixture's list instead of adding to it, so
// only "Closed" and "Open" remain as states. This is done before waking, so that the animator
// starts in "Open" and not in the fixture's "Idle".
TEST_F(AnimatorTest, SceneDataDeclaresTheGraph) {
  TypeRegistry registry;
  registerAnimationTypes(registry);
  const TypeInfo& type = *registry.find("Animator");
  const NoReferences ctx(registry);
  type.field("states")->set(animator, nlohmann::json{"Closed", "Open"}, ctx);
  type.field("defaultState")->set(animator, "Open", ctx);
  type.field("triggers")->set(animator, nlohmann::json{"Shut"}, ctx);
  type.field("transitions")
      ->set(animator, nlohmann::json::parse(R"(
      [{"from": "Open", "to": "Closed", "trigger": "Shut"}])"),
            ctx);
  wake();
  EXPECT_EQ(animator.currentState(), "Open");
  animator.SetTrigger("Shut");
  step();
  EXPECT_EQ(animator.currentState(), "Closed");
  // Reading the field back gives only the keys that were written; the bool and the time kept their
  // defaults and are left out.
  EXPECT_EQ(type.field("transitions")->get(animator),
            nlohmann::json::parse(R"([{"from": "Open", "to": "Closed", "trigger": "Shut"}])"));

  // In turn: no target state, an unknown key, a time that is not a number, and an entry that is
  // not an object.
  for (const char* bad : {R"([{"from": "Open"}])", R"([{"from": "A", "to": "B", "when": 1}])",
                          R"([{"from": "A", "to": "B", "after": "soon"}])", R"(["A"])"}) {
    EXPECT_THROW(type.field("transitions")->set(animator, nlohmann::json::parse(bad), ctx),
                 FieldError)
        << bad;
  }
}

// A door pair: setting "OpenDoor" on the closed leaf shows the open one,
// and does it again after the scene closed the door; with a delay, later.
TEST(AnimatorSwitchTest, SwapsTheObjectsEachTimeTheParameterIsSet) {
  World world;
  GameObject& door = world.createObject("Door");
  GameObject& closed = door.addChild(std::make_unique<GameObject>("Closed"));
  GameObject& open = door.addChild(std::make_unique<GameObject>("Open"));
  open.SetActive(false);
  Animator& animator = closed.AddComponent<Animator>();
  animator.bools = {"OpenDoor"};
  AnimatorSwitch& swap = closed.AddComponent<AnimatorSwitch>();
  swap.parameter = "OpenDoor";
  swap.show = {&open};
  // The switch hides the very object it sits on, together with the animator, so the closed leaf
  // must be activated again before another round can work.
  swap.hide = {&closed};
  for (int round = 0; round < 2; ++round) {
    // In the second round this frame also shows that the swap does not repeat itself while the
    // parameter is unset.
    world.step(kFrame);
    EXPECT_TRUE(closed.activeSelf()) << round;
    animator.SetBool("OpenDoor", true);
    world.step(kFrame);
    EXPECT_FALSE(closed.activeSelf()) << round;
    EXPECT_TRUE(open.activeSelf()) << round;
    // The switch takes the bool back when it acts, which is what lets the same bool start the next
    // swap.
    EXPECT_FALSE(animator.GetBool("OpenDoor")) << round;
    closed.SetActive(true);  // a level script closes it again
    open.SetActive(false);
  }
  // With a delay the leaf stays until its time is up.
  swap.delay = 0.5f;
  animator.SetBool("OpenDoor", true);
  // The bool is taken back at once, but the swap waits. This frame and the five below make 0.6 s,
  // enough to pass the 0.5 s delay.
  world.step(kFrame);
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(animator.GetBool("OpenDoor"));
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_FALSE(closed.activeSelf());
  EXPECT_TRUE(open.activeSelf());
}

// Marbles on the floor: what walks onto them is told to slip, by the tag of
// whatever the physics reports coming in, on the animator it belongs to.
TEST(AnimatorTriggerZoneTest, FiresTheTriggerOfWhatComesInWithTheTag) {
  struct Case {
    const char* what;
    std::string zoneTag;
    std::string enteringTag;
    bool fromFeet;  // the feet report the entry, the animator is on the body
    bool slips;
  };
  const Case cases[] = {
      {"the neighbour", "Enemy", "Enemy", false, true},
      {"the player", "Enemy", "Player", false, false},
      {"anyone, with no tag", "", "Player", false, true},
      {"the neighbour's feet", "Enemy", "Enemy", true, true},
  };
  for (const Case& c : cases) {
    // A new world for each case, so that no trigger set in one case is still set in the next.
    World world;
    GameObject& marbles = world.createObject("Marbles");
    AnimatorTriggerZone& zone = marbles.AddComponent<AnimatorTriggerZone>();
    zone.tag = c.zoneTag;
    zone.trigger = "Slip";
    GameObject& walker = world.createObject("Walker");
    Animator& animator = walker.AddComponent<Animator>();
    animator.triggers = {"Slip"};
    GameObject& feet = walker.addChild(std::make_unique<GameObject>("Feet"));
    GameObject& entering = c.fromFeet ? feet : walker;
    // Only the entering object gets the tag. In the last case that is the feet, so the tag is read
    // from them while the trigger goes to the animator on their parent.
    entering.setTag(c.enteringTag);
    // Called directly, so the test needs no physics and no frame.
    zone.OnTriggerEnter(entering);
    EXPECT_EQ(animator.GetTrigger("Slip"), c.slips) << c.what;
  }
  World world;
  GameObject& lonely = world.createObject("Box");
  // The box carries no Animator, and that must not even cause a warning.
  world.createObject("Marbles").AddComponent<AnimatorTriggerZone>().OnTriggerEnter(lonely);
  EXPECT_TRUE(world.log().lines().empty()) << "nothing to animate: nothing happens";
}
}  // namespace
}  // namespace hc
