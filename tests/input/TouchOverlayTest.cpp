/*
 * Short scripts of finger touches are played straight into a TouchOverlay, without SDL or a world,
 * and the sampled axes, held buttons and drawn stick are checked. Scripts give positions in screen
 * heights; play() turns them into the window fractions the overlay takes and samples once more at
 * the end. A frame inside a script uses up what came before it, so its place decides what the
 * final sample shows. The last test checks the button layout itself over several screen shapes.
 */
#include "engine/input/TouchOverlay.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <vector>

namespace hc {
namespace {

constexpr float kR = TouchLayout::kStickRadius;
const TouchLayout kLayout;           // 16:9, as the overlay starts
const glm::vec2 kStick{0.4f, 0.8f};  // units, in the lower-left quarter
const glm::vec2 kLook{1.2f, 0.3f};   // units, right half, clear of the buttons

const InputControl kFire = InputControl::button(InputButton::Fire1);
const InputControl kJump = InputControl::key(VirtualKey::Space);
const InputControl kPickUp = InputControl::key(VirtualKey::F);

glm::vec2 button(std::size_t i) {
  return kLayout.buttonCentre(i);
}
glm::vec2 right(float by) {
  return {by, 0.0f};
}
// y grows down the screen, so up is negative.
glm::vec2 up(float by) {
  return {0.0f, -by};
}

// One step of a finger script; positions in units (screen heights).
struct Touch {
  // Frame belongs to no finger: it samples the overlay between touches, so that what follows falls
  // in a later frame.
  enum Kind { Down, Move, Up, Frame } kind;
  TouchOverlay::FingerId id = 0;
  glm::vec2 at{0.0f};
};
Touch down(TouchOverlay::FingerId id, glm::vec2 at) {
  return {Touch::Down, id, at};
}
Touch move(TouchOverlay::FingerId id, glm::vec2 at) {
  return {Touch::Move, id, at};
}
// The position stays zero, as play() passes only the id when a finger lifts.
Touch lift(TouchOverlay::FingerId id) {
  return {Touch::Up, id};
}
const Touch kFrame{Touch::Frame};

// Plays the script and returns the sample of the frame after it.
InputState play(TouchOverlay& overlay, const std::vector<Touch>& script) {
  const float aspect = overlay.layout().aspect;
  for (const Touch& t : script) {
    // Only x depends on the screen's shape: 1.2 heights across at 16:9 is 0.675 of the width,
    // while y is a fraction of the height already.
    const glm::vec2 fraction{t.at.x / aspect, t.at.y};
    if (t.kind == Touch::Down) overlay.fingerDown(t.id, fraction);
    if (t.kind == Touch::Move) overlay.fingerMove(t.id, fraction);
    if (t.kind == Touch::Up) overlay.fingerUp(t.id);
    // The sample is dropped on purpose. It takes the look motion and short taps gathered so far,
    // leaving the final sample with only what came after.
    if (t.kind == Touch::Frame) overlay.sample(1.0f / 60.0f);
  }
  return overlay.sample(1.0f / 60.0f);
}

// Asks only about controls that have a button in the layout, so another control held by mistake
// would not show here. A set makes the comparison independent of button order.
std::set<InputControl> heldControls(const InputState& s) {
  std::set<InputControl> held;
  for (const auto& b : TouchLayout::kButtons)
    if (s.has(b.control)) held.insert(b.control);
  return held;
}

TEST(TouchOverlay, FingersDriveAxesAndButtons) {
  struct Case {
    const char* name;
    std::vector<Touch> script;
    float horizontal, vertical, lookX, lookY;
    std::set<InputControl> held;
  };
  // The inner 0.15 of the stick's radius is dead, and the rest is stretched to run from 0 at that
  // edge to 1 at the rim. Half way out therefore gives 0.35 / 0.85, about 0.41, rather than 0.5.
  const float halfWay = (0.5f - 0.15f) / (1.0f - 0.15f);
  const float perHeight = TouchOverlay().lookSensitivity;
  // Look is the distance dragged, in screen heights, times the sensitivity, so a drag of 0.1
  // should turn by the same amount on a wide screen as on a narrow one.
  const float drag = 0.1f * perHeight;
  // The numbers in each row are horizontal, vertical, lookX and lookY. Where kFrame stands
  // matters: a button pressed and lifted with no frame between still counts as held once, but with
  // a frame between it reads as up. A finger belongs to what it landed on: one that started on a
  // button never looks, and one that started as a look never presses. A held button lets go only
  // some way beyond its drawn edge, so 1.1 radii off centre keeps it and 0.4 of the height does
  // not.
  const Case cases[] = {
      {"the stick centres where the finger lands", {down(1, kStick)}, 0, 0, 0, 0, {}},
      {"pushed to the rim", {down(1, kStick), move(1, kStick + right(kR))}, 1, 0, 0, 0, {}},
      {"past the rim reads full",
       {down(1, kStick), move(1, kStick + right(3 * kR))},
       1,
       0,
       0,
       0,
       {}},
      {"up the screen is forward", {down(1, kStick), move(1, kStick + up(kR))}, 0, 1, 0, 0, {}},
      {"inside the dead zone",
       {down(1, kStick), move(1, kStick + right(0.1f * kR))},
       0,
       0,
       0,
       0,
       {}},
      {"half way out",
       {down(1, kStick), move(1, kStick - right(0.5f * kR))},
       -halfWay,
       0,
       0,
       0,
       {}},
      {"a second finger in the stick zone does nothing",
       {down(1, kStick), down(2, kStick + right(0.2f)), move(2, kStick + right(0.3f))},
       0,
       0,
       0,
       0,
       {}},
      {"the stick lets go with its finger",
       {down(1, kStick), move(1, kStick + right(kR)), lift(1)},
       0,
       0,
       0,
       0,
       {}},
      {"the upper-left quarter does nothing",
       {down(1, {0.3f, 0.2f}), move(1, {0.6f, 0.2f})},
       0,
       0,
       0,
       0,
       {}},
      {"a look drag turns and tilts",
       {down(1, kLook), move(1, kLook + right(0.1f) + up(0.05f))},
       0,
       0,
       drag,
       drag / 2,
       {}},
      {"look counts only the frame's motion",
       {down(1, kLook), move(1, kLook + right(0.1f)), kFrame},
       0,
       0,
       0,
       0,
       {}},
      {"a second look finger does nothing",
       {down(1, kLook), down(2, kLook + up(0.1f)), move(2, kLook + right(0.1f))},
       0,
       0,
       0,
       0,
       {}},
      {"stick and look at once",
       {down(1, kStick), down(2, kLook), move(1, kStick + up(kR)), move(2, kLook - right(0.1f))},
       0,
       1,
       -drag,
       0,
       {}},
      {"a finger on fire holds Fire1", {down(1, button(0)), kFrame}, 0, 0, 0, 0, {kFire}},
      {"lifted, the button is up", {down(1, button(1)), kFrame, lift(1)}, 0, 0, 0, 0, {}},
      {"a tap inside one frame still counts", {down(1, button(1)), lift(1)}, 0, 0, 0, 0, {kJump}},
      {"a wobble on the button keeps it held",
       {down(1, button(0)), kFrame,
        move(1, button(0) + right(1.1f * TouchLayout::kButtons[0].radius))},
       0,
       0,
       0,
       0,
       {kFire}},
      {"a finger slid off the button lets it go",
       {down(1, button(0)), kFrame, move(1, button(0) + up(0.4f))},
       0,
       0,
       0,
       0,
       {}},
      {"and coming back does not press it again",
       {down(1, button(0)), kFrame, move(1, button(0) + up(0.4f)), move(1, button(0))},
       0,
       0,
       0,
       0,
       {}},
      {"sliding from the look area onto a button does not press it",
       {down(1, kLook), kFrame, move(1, button(3))},
       0,
       0,
       (button(3).x - kLook.x) * perHeight,
       -(button(3).y - kLook.y) * perHeight,
       {}},
      {"a finger on a button does not look",
       {down(1, button(3)), kFrame, move(1, button(3) + right(0.02f))},
       0,
       0,
       0,
       0,
       {kPickUp}},
      {"two fingers on one button: it stays held until both are up",
       {down(1, button(1)), down(2, button(1)), kFrame, lift(1)},
       0,
       0,
       0,
       0,
       {kJump}},
      {"moving on the stick while holding jump and fire",
       {down(1, kStick), down(2, button(0)), down(3, button(1)), kFrame,
        move(1, kStick + right(kR))},
       1,
       0,
       0,
       0,
       {kFire, kJump}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, because many scripts end with fingers still down.
    TouchOverlay overlay;
    const InputState s = play(overlay, c.script);
    EXPECT_NEAR(s.axis(Axis::Horizontal), c.horizontal, 1e-4f);
    EXPECT_NEAR(s.axis(Axis::Vertical), c.vertical, 1e-4f);
    EXPECT_NEAR(s.axis(Axis::MouseX), c.lookX, 1e-4f);
    EXPECT_NEAR(s.axis(Axis::MouseY), c.lookY, 1e-4f);
    EXPECT_EQ(heldControls(s), c.held);
  }
}

TEST(TouchOverlay, ShownByATouchAndHiddenWithEverythingLetGo) {
  TouchOverlay overlay;
  EXPECT_FALSE(overlay.shown());
  play(overlay, {down(1, kStick), down(2, button(0)), move(1, kStick + right(kR))});
  EXPECT_TRUE(overlay.shown());
  overlay.hide();
  EXPECT_FALSE(overlay.shown());
  // Finger 1 is still on the glass as far as the script goes, but hide() has forgotten it, so its
  // further motion must not bring the stick back.
  const InputState s = play(overlay, {move(1, kStick + right(2 * kR))});
  EXPECT_FLOAT_EQ(s.axis(Axis::Horizontal), 0.0f);
  EXPECT_FALSE(s.has(kFire));
  EXPECT_FALSE(overlay.isDown(1));
}

TEST(TouchOverlay, TheDrawnStickKeepsItsKnobWithinReach) {
  TouchOverlay overlay;
  EXPECT_FALSE(overlay.stick());
  play(overlay, {down(1, kStick), move(1, kStick + right(3 * kR))});
  // Has to be an ASSERT, as the lines below look through the result.
  ASSERT_TRUE(overlay.stick());
  EXPECT_NEAR(overlay.stick()->centre.x, kStick.x, 1e-5f);
  // The finger is three radii away, yet the knob is drawn one radius from the centre, which stays
  // where the finger landed.
  EXPECT_NEAR(glm::distance(overlay.stick()->knob, kStick), kR, 1e-5f);
}

TEST(TouchOverlay, ANewScreenShapeLetsGoOfTheOldFingers) {
  TouchOverlay overlay;
  play(overlay, {down(1, button(0))});
  // The buttons move with the screen's shape, so a finger held on the old layout may no longer lie
  // on its button. It is dropped rather than matched to the new one.
  overlay.setAspect(4.0f / 3.0f);
  EXPECT_FALSE(overlay.isDown(1));
  EXPECT_FALSE(overlay.sample(0.0f).has(kFire));
}

// From a square-ish tablet to a long phone, every button sits in the right
// half, on screen, apart from the others.
TEST(TouchLayout, ButtonsFitEveryLandscapeScreen) {
  for (const float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 20.0f / 9.0f}) {
    SCOPED_TRACE(aspect);
    TouchLayout layout;
    layout.aspect = aspect;
    const auto& buttons = TouchLayout::kButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const glm::vec2 c = layout.buttonCentre(i);
      const float r = buttons[i].radius;
      // The whole circle, not just its centre, must keep out of the left half, where the stick
      // lives. The width is the aspect in these units and the height is 1.
      EXPECT_GE(c.x - r, aspect / 2) << buttons[i].label;
      EXPECT_LE(c.x + r, aspect) << buttons[i].label;
      EXPECT_GE(c.y - r, 0.0f) << buttons[i].label;
      EXPECT_LE(c.y + r, 1.0f) << buttons[i].label;
      EXPECT_EQ(layout.hitAt(c).zone, TouchLayout::Zone::Button);
      // Starting after i checks each pair once. The centres must lie farther apart than both radii
      // together, so the circles may not even touch.
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_GT(glm::distance(c, layout.buttonCentre(j)), r + buttons[j].radius)
            << buttons[i].label << " and " << buttons[j].label;
    }
  }
}

}  // namespace
}  // namespace hc
