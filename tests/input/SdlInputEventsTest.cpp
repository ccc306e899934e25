/*
 * Hand-made SDL events go in through feedSdlEvent and feedSdlTouch, and the tests check what Input
 * and the touch overlay report after a world step. The fixture's frame() hands its events in order
 * to both feeders and then steps once, so one call stands for one game frame. Table tests share
 * one world across their cases, which is why each case ends with a focus loss and an empty frame.
 * Expected values lean on the device's and overlay's own sensitivities where they can, so tuning
 * those does not break the tests.
 */
#include "engine/input/SdlInputEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/DeviceInput.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/input/TouchOverlay.h"
#include "engine/runtime/World.h"
#include "tests/input/InputTestSupport.h"

namespace hc {
namespace {

using testing::ControlReading;
using testing::read;

// The key is named by its keycode alone and no scancode is filled in, so these tests hold only
// while the feeder goes by sym. A nonzero repeat marks the extra key-downs SDL sends while a key
// stays pressed.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.key.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
SDL_Event mouseButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.button.type = type;
  e.button.button = button;
  return e;
}
// SDL's yrel grows down the screen, while MouseY grows upwards: a yrel of 10 is expected to read
// as -10 times the mouse sensitivity.
SDL_Event motion(Sint32 dx, Sint32 dy) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}
SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.cbutton.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
// Stick values run from -32768 to 32767 with up and left negative; triggers rest at 0 and go up to
// 32767.
SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.caxis.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}
SDL_Event focusLost() {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}
SDL_Event padRemoved() {
  SDL_Event e{};
  e.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = 1234;  // no such pad is open; the state is cleared all the same
  return e;
}
SDL_Event textInput(const char* text) {
  SDL_Event e{};
  e.text.type = SDL_TEXTINPUT;
  // strncpy pads a short text with zeros up to its limit, so the short strings used here arrive
  // terminated. A text that fills the limit would be cut.
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

// x and y are fractions of the window's width and height, not pixels, with y growing downwards.
// The id is what ties later motion and lift events to the finger that landed.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// The copies SDL makes of a touch.
SDL_Event touchMouseButton(Uint32 type) {
  // SDL marks mouse events it makes out of touches with this id in `which`. It is the only thing
  // that tells such a copy from a real click.
  SDL_Event e = mouseButton(type, SDL_BUTTON_LEFT);
  e.button.which = SDL_TOUCH_MOUSEID;
  return e;
}
SDL_Event touchMouseMotion(Sint32 dx, Sint32 dy) {
  SDL_Event e = motion(dx, dy);
  e.motion.which = SDL_TOUCH_MOUSEID;
  return e;
}

class SdlInputEventsTest : public ::testing::Test {
 protected:
  // Must stay the first member: the references below are bound in declaration order, and each is
  // made through the one before it or through the world. The systems and sources are handed over
  // as unique_ptr, so the fixture keeps only references.
  World world;
  Input& input = world.addSystem(std::make_unique<Input>());
  DeviceInput& device = input.addSource(std::make_unique<DeviceInput>());

  TouchOverlay& overlay = input.addSource(std::make_unique<TouchOverlay>());

  SdlInputEventsTest() { world.createObject("Playerthings").AddComponent<TouchControls>(); }

  // Feeds one frame's events, steps the frame.
  void frame(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) {
      // Both feeders see an event before the next one comes, so each gets the frame's events in
      // the order they were written.
      feedSdlEvent(device, e);
      feedSdlTouch(overlay, e);
    }
    world.step(1.0 / 60.0);
  }
};

// Every expected pair is {held, went down this frame}. The repeat case also lets the key go in the
// same frame and still expects {true, true}: a tap shorter than a frame must not be lost. In the
// shift case two keys feed one control, so letting go of one leaves it held by the other. The
// trigger cases place the press point somewhere between 5000 and 30000 of 32767.
TEST_F(SdlInputEventsTest, KeysButtonsAndPadButtonsBecomeControls) {
  const auto space = InputControl::key(VirtualKey::Space);
  const auto shift = InputControl::key(VirtualKey::LeftShift);
  const auto fire = InputControl::button(InputButton::Fire1);
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    InputControl control;
    ControlReading expected;
  };
  const Case cases[] = {
      {"space down", {key(SDL_KEYDOWN, SDLK_SPACE)}, space, {true, true}},
      {"f down", {key(SDL_KEYDOWN, SDLK_f)}, InputControl::key(VirtualKey::F), {true, true}},
      {"o down", {key(SDL_KEYDOWN, SDLK_o)}, InputControl::key(VirtualKey::O), {true, true}},
      {"right shift", {key(SDL_KEYDOWN, SDLK_RSHIFT)}, shift, {true, true}},
      {"digit as physical key",
       {key(SDL_KEYDOWN, SDLK_7)},
       InputControl::physical('7'),
       {true, true}},
      {"repeats do not pile up",
       {key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_SPACE, 1), key(SDL_KEYUP, SDLK_SPACE)},
       space,
       {true, true}},
      {"one shift let go, the other still held",
       {key(SDL_KEYDOWN, SDLK_LSHIFT), key(SDL_KEYDOWN, SDLK_RSHIFT), key(SDL_KEYUP, SDLK_LSHIFT)},
       shift,
       {true, true}},
      {"left mouse button",
       {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)},
       fire,
       {true, true}},
      {"right mouse button",
       {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)},
       fire,
       {false, false}},
      {"pad A",
       {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)},
       space,
       {true, true}},
      {"pad X",
       {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X)},
       InputControl::key(VirtualKey::F),
       {true, true}},
      {"pad shoulder",
       {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
       shift,
       {true, true}},
      {"right trigger", {padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}, fire, {true, true}},
      {"trigger barely touched",
       {padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5000)},
       fire,
       {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame(c.events);
    EXPECT_EQ(read(input, c.control), c.expected);
    frame({focusLost()});  // lets everything go before the next case
    // One more step with nothing held, so that the next case's press starts from a frame at rest
    // and counts as a fresh one.
    frame({});
  }
}

TEST_F(SdlInputEventsTest, KeysSticksAndMouseDriveTheAxes) {
  constexpr Sint16 kFull = SDL_JOYSTICK_AXIS_MAX;
  // Vertical stick values grow downwards in SDL, so pushing all the way up is the minimum, -32768,
  // and must come out as +1.
  constexpr Sint16 kFullUp = SDL_JOYSTICK_AXIS_MIN;
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Axis axis;
    float expected;
  };
  // A stick sets a turning speed, so its look is scaled by the frame's length: full deflection
  // gives a sixtieth of stickLookSpeed per step. Mouse motion is already a distance and is
  // expected unscaled by time.
  const float lookPerFrame = device.stickLookSpeed / 60.0f;
  // Opposite keys add up to 0. A stick value of 3000 is about 0.09 of full travel and must read as
  // nothing. In the last case the stick is half way left (-16383) while D asks for +1: the key's
  // value has to come out whole, where adding the two would fall short of 1.
  const Case cases[] = {
      {"w", {key(SDL_KEYDOWN, SDLK_w)}, Axis::Vertical, 1.0f},
      {"down arrow", {key(SDL_KEYDOWN, SDLK_DOWN)}, Axis::Vertical, -1.0f},
      {"a and d cancel",
       {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_d)},
       Axis::Horizontal,
       0.0f},
      {"left and a released",
       {key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYUP, SDLK_LEFT)},
       Axis::Horizontal,
       0.0f},
      {"mouse right", {motion(20, 0)}, Axis::MouseX, 20 * device.mouseSensitivity},
      {"mouse down", {motion(0, 10)}, Axis::MouseY, -10 * device.mouseSensitivity},
      {"left stick right", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, kFull)}, Axis::Horizontal, 1.0f},
      {"left stick up", {padAxis(SDL_CONTROLLER_AXIS_LEFTY, kFullUp)}, Axis::Vertical, 1.0f},
      {"stick in its dead zone",
       {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000)},
       Axis::Horizontal,
       0.0f},
      {"right stick right",
       {padAxis(SDL_CONTROLLER_AXIS_RIGHTX, kFull)},
       Axis::MouseX,
       lookPerFrame},
      {"stick and key: the larger wins",
       {padAxis(SDL_CONTROLLER_AXIS_LEFTX, -kFull / 2), key(SDL_KEYDOWN, SDLK_d)},
       Axis::Horizontal,
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame(c.events);
    EXPECT_NEAR(input.axis(c.axis), c.expected, 1e-4f);
    frame({focusLost()});
    frame({});
  }
}

// Space and the horizontal axis are held by the pad, F by the keyboard. Neither the button nor the
// stick gets a release event, so only the removal can clear them.
TEST_F(SdlInputEventsTest, UnpluggingThePadLetsItsControlsGo) {
  frame({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
         padAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX), key(SDL_KEYDOWN, SDLK_f)});
  frame({padRemoved()});
  EXPECT_FALSE(input.held(VirtualKey::Space));
  EXPECT_FLOAT_EQ(input.axis(Axis::Horizontal), 0.0f);
  EXPECT_TRUE(input.held(VirtualKey::F));  // the keyboard is still there
}

TEST_F(SdlInputEventsTest, TypedTextArrivesForOneFrame) {
  // Two text events in one frame are joined in the order they came, not replaced by the last.
  frame({textInput("ab"), textInput("c")});
  EXPECT_EQ(input.typedText(), "abc");
  frame({});
  EXPECT_EQ(input.typedText(), "");
}

TEST_F(SdlInputEventsTest, FingersDriveTheOverlayAndTheirMouseCopiesAreSkipped) {
  // The layout measures in screen heights, so x runs up to the aspect, while SDL's fingers are
  // fractions of the window. Dividing x by the aspect converts: 1.6 heights across a 16:9 screen
  // is 0.9 of its width.
  const glm::vec2 fire = overlay.layout().buttonCentre(0) / glm::vec2(overlay.layout().aspect, 1);
  // Finger 7 lands in the lower left, where the stick is, and finger 8 in the look area on the
  // right. Landing alone moves no axis, so a nonzero MouseX here could only come from the copied
  // motion.
  frame({finger(SDL_FINGERDOWN, 7, 0.2f, 0.8f), finger(SDL_FINGERDOWN, 8, 0.7f, 0.3f),
         touchMouseButton(SDL_MOUSEBUTTONDOWN), touchMouseMotion(40, 0)});
  EXPECT_TRUE(overlay.shown());
  EXPECT_FALSE(input.buttonHeld(InputButton::Fire1));  // the touch's left click is no click
  EXPECT_FLOAT_EQ(input.axis(Axis::MouseX), 0.0f);     // nor is its motion a look
  frame({finger(SDL_FINGERMOTION, 7, 0.2f, 0.6f), finger(SDL_FINGERMOTION, 8, 0.75f, 0.3f),
         finger(SDL_FINGERDOWN, 9, fire.x, fire.y), touchMouseMotion(40, 0)});
  EXPECT_FLOAT_EQ(input.axis(Axis::Vertical), 1.0f);
  // The look finger moved 0.05 of the width, which is 0.05 times the aspect in heights, about
  // 0.089 at 16:9. The copied motion of 40 in the same frame must add nothing to it.
  EXPECT_NEAR(input.axis(Axis::MouseX), 0.05f * overlay.layout().aspect * overlay.lookSensitivity,
              1e-3f);
  EXPECT_TRUE(input.buttonHeld(InputButton::Fire1));
  frame({finger(SDL_FINGERUP, 9, fire.x, fire.y)});
  EXPECT_FALSE(input.buttonHeld(InputButton::Fire1));
}

TEST_F(SdlInputEventsTest, TheMouseOrKeyboardHidesTheOverlayButNotATouchesCopy) {
  struct Case {
    const char* name;
    SDL_Event event;
    bool shown;
  };
  // Only real use of a mouse or keyboard hides the overlay. The back key does not count as a
  // keyboard, and a motion event that moves by nothing does not count as a mouse.
  const Case cases[] = {
      {"mouse motion", motion(3, 0), false},
      {"mouse click", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), false},
      {"key press", key(SDL_KEYDOWN, SDLK_w), false},
      {"the touch's mouse motion", touchMouseMotion(3, 0), true},
      {"the touch's click", touchMouseButton(SDL_MOUSEBUTTONDOWN), true},
      {"the phone's back key", key(SDL_KEYDOWN, SDLK_AC_BACK), true},
      {"a window opening under a still pointer", motion(0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A touch brings the overlay up again for each case, since the case before may have hidden it.
    frame({finger(SDL_FINGERDOWN, 1, 0.2f, 0.8f), finger(SDL_FINGERMOTION, 1, 0.3f, 0.8f)});
    frame({c.event});
    EXPECT_EQ(overlay.shown(), c.shown);
    EXPECT_EQ(overlay.isDown(1), c.shown);  // hiding lets the fingers go
    frame({focusLost()});
    frame({});
  }
}

}  // namespace
}  // namespace hc
