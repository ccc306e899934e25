/*
 * Checks how Input merges its scripted and device sources into one reading per frame. A test feeds
 * a source, steps the world once and reads; whether a control went down is judged against the
 * frame before. Virtual keys, buttons and axes read only while some TouchControls component is
 * live, whereas physical keys and typed text get through regardless. That gate is applied when a
 * value is read, so hiding or showing the controls takes effect without another step.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/DeviceInput.h"
#include "engine/input/TouchControls.h"
#include "engine/runtime/World.h"
#include "tests/input/InputTestSupport.h"

namespace hc {
namespace {

using testing::ControlReading;
using testing::read;

constexpr double kFrame = 1.0 / 60.0;
const InputControl kSpace = InputControl::key(VirtualKey::Space);
const InputControl kFire = InputControl::button(InputButton::Fire1);
const InputControl kSeven = InputControl::physical('7');

// A level with its "Playerthings" controls showing, and a keyboard attached.
struct Level {
  // Has to stay the first member: the references below are initialised in declaration order, each
  // through the ones above it.
  World world;
  Input& input = world.addSystem(std::make_unique<Input>());
  DeviceInput& device = input.addSource(std::make_unique<DeviceInput>());
  GameObject& playerthings = world.createObject("Playerthings");
  TouchControls& controls = playerthings.AddComponent<TouchControls>();

  void step() { world.step(kFrame); }
};

// Inherits the level so that tests can use its members directly; the gate tests build a fresh
// Level for each case instead.
class InputTest : public ::testing::Test, protected Level {};

// One or more of each kind of control. It copies the constants above, which must therefore be
// defined earlier in the file.
const std::vector<InputControl> kEveryKind = {kSpace, InputControl::key(VirtualKey::F), kFire,
                                              kSeven};

// A reading gives held first, then pressed in this frame. A scripted press lets go by itself, so
// the second step finds neither.
TEST_F(InputTest, APressIsDownForExactlyOneFrame) {
  for (const InputControl& c : kEveryKind) {
    input.scripted().press(c);
    step();
    EXPECT_EQ(read(input, c), (ControlReading{true, true})) << c.code;
    step();
    EXPECT_EQ(read(input, c), (ControlReading{false, false})) << c.code;
  }
}

// Unlike a press, a hold stays down over later frames, but pressed is true only in the first of
// them.
TEST_F(InputTest, AHoldGoesDownOnceAndLastsUntilReleased) {
  for (const InputControl& c : kEveryKind) {
    input.scripted().hold(c);
    step();
    EXPECT_EQ(read(input, c), (ControlReading{true, true})) << c.code;
    step();
    EXPECT_EQ(read(input, c), (ControlReading{true, false})) << c.code;
    input.scripted().release(c);
    step();
    EXPECT_EQ(read(input, c), (ControlReading{false, false})) << c.code;
  }
}

// Both events arrive before the step, when the key is already up again. Sampling only its current
// state would lose the tap, so the press has to be remembered for one frame.
TEST_F(InputTest, AKeyTappedWithinOneFrameStillCountsAsAPress) {
  device.keyboardControl(kSpace, true);
  device.keyboardControl(kSpace, false);
  step();
  EXPECT_EQ(read(input, kSpace), (ControlReading{true, true}));
  step();
  EXPECT_EQ(read(input, kSpace), (ControlReading{false, false}));
}

TEST_F(InputTest, KeyboardAndScriptedAxesMergeByLargestMagnitude) {
  using D = DeviceInput::Direction;
  struct Case {
    std::vector<D> keys;
    float scripted;
    float expected;
  };
  // Magnitude decides and the sign is kept: Left against a scripted 0 gives -1, where a plain
  // maximum would give 0. Left and Right together cancel to 0, so the scripted 0.4 wins.
  const Case cases[] = {
      {{D::Right}, -0.5f, 1.0f},         {{}, 0.3f, 0.3f},   {{D::Left}, 0.0f, -1.0f},
      {{D::Left, D::Right}, 0.4f, 0.4f}, {{}, -0.2f, -0.2f},
  };
  for (const Case& c : cases) {
    for (D d : c.keys) device.moveKey(d, true);
    input.scripted().setAxis(Axis::Horizontal, c.scripted);
    step();
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), c.expected) << c.scripted;
    // A move key stays down until it is released, and would otherwise leak into the next case.
    for (D d : c.keys) device.moveKey(d, false);
  }
}

// Motions within a frame add up before scaling: (4 + 2) * 0.5 = 3 across, and 2 * 0.5 = 1 down,
// negated. The step uses the motion up, so the next frame reads zero.
TEST_F(InputTest, MouseMotionIsAPerFrameDeltaScaledBySensitivity) {
  device.mouseSensitivity = 0.5f;
  device.mouseMotion(4.0f, 2.0f);
  device.mouseMotion(2.0f, 0.0f);
  step();
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -1.0f);  // moving down the screen looks down
  step();
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.0f);
}

// The ways a level takes the controls away from the player.
const std::vector<std::pair<std::string, std::function<void(Level&)>>> kHideControls = {
    {"object inactive", [](Level& l) { l.playerthings.SetActive(false); }},
    {"switched off", [](Level& l) { l.controls.setEnabled(false); }},
    {"destroyed", [](Level& l) { l.world.destroy(l.playerthings); }},
};

TEST(InputGateTest, HiddenControlsSilenceGameplayInputButNotPhysicalKeysOrTyping) {
  for (const auto& [how, hide] : kHideControls) {
    SCOPED_TRACE(how);
    // Built anew for each case, as a destroyed object can't be brought back for the next one.
    Level l;
    hide(l);
    l.step();  // a destroy lands at the end of the frame
    l.input.scripted().hold(kSpace);
    l.input.scripted().hold(kFire);
    l.input.scripted().hold(kSeven);
    l.input.scripted().setAxis(Axis::Vertical, 1.0f);
    l.device.mouseMotion(10.0f, 0.0f);
    l.input.scripted().type("abc");
    l.step();
    EXPECT_EQ(read(l.input, kSpace), (ControlReading{false, false}));
    EXPECT_EQ(read(l.input, kFire), (ControlReading{false, false}));
    EXPECT_FLOAT_EQ(l.input.axis(Axis::Vertical), 0.0f);
    EXPECT_FLOAT_EQ(l.input.axis(Axis::MouseX), 0.0f);
    EXPECT_EQ(read(l.input, kSeven), (ControlReading{true, true}));
    EXPECT_EQ(l.input.typedText(), "abc");
  }
}

// Having no TouchControls at all counts the same as having them hidden.
TEST(InputGateTest, ALevelWithoutControlsReadsNoGameplayInput) {
  World world;
  Input& input = world.addSystem(std::make_unique<Input>());
  input.scripted().hold(kFire);
  input.scripted().setAxis(Axis::Horizontal, 1.0f);
  world.step(kFrame);
  EXPECT_FALSE(input.buttonHeld("Fire1"));
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.0f);
}

// Controls coming back must not turn a key held all along into a new press,
// but a press made after they are back counts.
TEST_F(InputTest, KeysHeldWhileHiddenReadHeldButNotPressedWhenControlsReturn) {
  playerthings.SetActive(false);
  input.scripted().hold(kSpace);
  step();
  step();
  playerthings.SetActive(true);
  // Read before any step: the held state shows as soon as the controls are back, but the key went
  // down while they were hidden, so it is no new press.
  EXPECT_EQ(read(input, kSpace), (ControlReading{true, false}));
  step();
  EXPECT_EQ(read(input, kSpace), (ControlReading{true, false}));
  // The release gets a step of its own, so that the next hold is seen as going down again.
  input.scripted().release(kSpace);
  step();
  input.scripted().hold(kSpace);
  step();
  EXPECT_EQ(read(input, kSpace), (ControlReading{true, true}));
}

// Hiding one object must not close the gate while another is live. Both readings follow the change
// directly, with no step between.
TEST_F(InputTest, OneLiveControlsObjectIsEnoughWhenAnotherHides) {
  GameObject& spare = world.createObject("SpareControls");
  spare.AddComponent<TouchControls>();
  input.scripted().hold(kSpace);
  step();
  spare.SetActive(false);
  EXPECT_TRUE(input.held(VirtualKey::Space));
  controls.setEnabled(false);
  EXPECT_FALSE(input.held(VirtualKey::Space));
}

// The name is misspelt on purpose and asked for twice, yet the log holds one line for it. An
// unknown button warns in the same way and reads as not held.
TEST_F(InputTest, AnUnknownAxisReadsZeroAndWarnsOnce) {
  step();
  EXPECT_FLOAT_EQ(input.axis("Horizonal"), 0.0f);
  EXPECT_FALSE(input.buttonHeld("Fire2"));
  EXPECT_FLOAT_EQ(input.axis("Horizonal"), 0.0f);
  EXPECT_EQ(world.log().lines(),
            (std::vector<std::string>{"Warning: Input has no axis \"Horizonal\"",
                                      "Warning: Input has no button \"Fire2\""}));
}

}  // namespace
}  // namespace hc
