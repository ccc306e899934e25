/*
 * Translates SDL events into calls on two independent receivers: DeviceInput for keyboard, mouse
 * and pad, and TouchOverlay for fingers. Constant tables map SDL codes to engine controls, and a
 * code without a row is left unmapped. Nothing is remembered here between events. Both feed
 * functions use isTouchMouse to tell real mouse events from copies of touches, and both release
 * what their receiver holds when the window loses focus.
 */
#include "engine/input/SdlInputEvents.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/input/DeviceInput.h"
#include "engine/input/TouchOverlay.h"

namespace hc {

namespace {

using Direction = DeviceInput::Direction;
using PadAxis = DeviceInput::PadAxis;

constexpr std::pair<SDL_Keycode, Direction> kMoveKeys[] = {
    {SDLK_a, Direction::Left},      {SDLK_LEFT, Direction::Left}, {SDLK_d, Direction::Right},
    {SDLK_RIGHT, Direction::Right}, {SDLK_w, Direction::Up},      {SDLK_UP, Direction::Up},
    {SDLK_s, Direction::Down},      {SDLK_DOWN, Direction::Down}};

// Both Shift keys become LeftShift, so a reader of that virtual key accepts either one; the
// physical report in feedKey still tells them apart.
constexpr std::pair<SDL_Keycode, VirtualKey> kKeyboardKeys[] = {
    {SDLK_LSHIFT, VirtualKey::LeftShift},
    {SDLK_RSHIFT, VirtualKey::LeftShift},
    {SDLK_SPACE, VirtualKey::Space},
    {SDLK_f, VirtualKey::F},
    {SDLK_t, VirtualKey::T},
    {SDLK_o, VirtualKey::O},
    {SDLK_i, VirtualKey::I}};

// Buttons are reported as the same virtual keys the keyboard uses, so A on the pad arrives as
// Space. The left shoulder and a click of the left stick share LeftShift.
constexpr std::pair<SDL_GameControllerButton, VirtualKey> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, VirtualKey::Space},
    {SDL_CONTROLLER_BUTTON_X, VirtualKey::F},
    {SDL_CONTROLLER_BUTTON_Y, VirtualKey::T},
    {SDL_CONTROLLER_BUTTON_B, VirtualKey::O},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, VirtualKey::I},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, VirtualKey::LeftShift},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, VirtualKey::LeftShift}};

// The left trigger has no row, so feedPadAxis ignores its motion.
constexpr std::pair<SDL_GameControllerAxis, PadAxis> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger}};

// A phone's own keys are not a keyboard: the touch overlay stays.
constexpr SDL_Keycode kPhoneKeys[] = {SDLK_AC_BACK, SDLK_VOLUMEUP, SDLK_VOLUMEDOWN};

// Decides only whether the overlay hides. feedKey does not ask it, so a volume key still reaches
// the device as a physical key.
bool isKeyboardUse(const SDL_KeyboardEvent& key) {
  return std::find(std::begin(kPhoneKeys), std::end(kPhoneKeys), key.keysym.sym) ==
         std::end(kPhoneKeys);
}

// The array length is deduced, so a new table row needs no other change. The first matching row
// wins, and an unmatched key gives nullopt, which callers take as nothing to report.
template <class K, class V, std::size_t N>
std::optional<V> lookup(const std::pair<K, V> (&table)[N], K key) {
  for (const auto& [k, v] : table)
    if (k == key) return v;
  return std::nullopt;
}

void feedKey(DeviceInput& device, const SDL_KeyboardEvent& key) {
  // SDL sends further key-down events while a key is held; dropping them keeps one down and one up
  // per press.
  if (key.repeat) return;
  const bool down = key.type == SDL_KEYDOWN;
  const SDL_Keycode sym = key.keysym.sym;
  // One event can be reported twice: W as a physical key and as Direction::Up, Space as a physical
  // key and as VirtualKey::Space.
  device.keyboardControl(InputControl::physical(sym), down);
  if (auto d = lookup(kMoveKeys, sym)) device.moveKey(*d, down);
  if (auto k = lookup(kKeyboardKeys, sym)) device.keyboardControl(InputControl::key(*k), down);
}

void feedPadButton(DeviceInput& device, const SDL_ControllerButtonEvent& button) {
  const auto which = static_cast<SDL_GameControllerButton>(button.button);
  if (auto k = lookup(kPadButtons, which))
    device.padControl(InputControl::key(*k), button.type == SDL_CONTROLLERBUTTONDOWN);
}

void feedPadAxis(DeviceInput& device, const SDL_ControllerAxisEvent& axis) {
  const auto which = static_cast<SDL_GameControllerAxis>(axis.axis);
  // SDL axes run from -32768 to 32767, so the lowest value divided by 32767 falls just below -1
  // and is clamped; the highest gives exactly 1. No dead zone is applied here.
  if (auto a = lookup(kPadAxes, which))
    device.padAxis(*a, std::max(-1.0f, static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX));
}

// The pad is looked up by instance id because its handle is not stored. If SDL knows no open pad
// by that id, closing is skipped, but the device is still told of the disconnect.
void closePad(DeviceInput& device, SDL_JoystickID instance) {
  if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance))
    SDL_GameControllerClose(pad);
  device.padDisconnected();
}

}  // namespace

bool isTouchMouse(const SDL_Event& event) {
  // Each kind of mouse event keeps `which` in its own member of the union, so the type decides
  // which member may be read.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL:
      return event.wheel.which == SDL_TOUCH_MOUSEID;
    default:
      return false;
  }
}

void feedSdlTouch(TouchOverlay& overlay, const SDL_Event& event) {
  // This only binds a reference into the event union; its fields are read just in the finger
  // cases, where tfinger is the active member.
  const SDL_TouchFingerEvent& f = event.tfinger;
  switch (event.type) {
    case SDL_FINGERDOWN:
      overlay.fingerDown(f.fingerId, {f.x, f.y});
      break;
    case SDL_FINGERMOTION:
      overlay.fingerMove(f.fingerId, {f.x, f.y});
      break;
    case SDL_FINGERUP:
      overlay.fingerUp(f.fingerId);
      break;
    case SDL_MOUSEMOTION:  // a window appearing under the pointer moves it by nothing
      if (!isTouchMouse(event) && (event.motion.xrel || event.motion.yrel)) overlay.hide();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
      if (!isTouchMouse(event)) overlay.hide();
      break;
    case SDL_KEYDOWN:
      if (isKeyboardUse(event.key)) overlay.hide();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) overlay.releaseAll();
      break;
    default:
      break;
  }
}

void feedSdlEvent(DeviceInput& device, const SDL_Event& event) {
  if (isTouchMouse(event)) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      feedKey(device, event.key);
      break;
    case SDL_MOUSEMOTION:
      // These are relative steps, not positions, with y growing downwards as SDL reports it.
      device.mouseMotion(static_cast<float>(event.motion.xrel),
                         static_cast<float>(event.motion.yrel));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons have no effect. The left one goes through keyboardControl like the
      // keys do, so the device is not told that a mouse sent it.
      if (event.button.button == SDL_BUTTON_LEFT)
        device.keyboardControl(InputControl::button(InputButton::Fire1),
                               event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_TEXTINPUT:
      device.text(event.text.text);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      feedPadButton(device, event.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      feedPadAxis(device, event.caxis);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while the removal event carries an instance id, so the two
      // must not be mixed up. SDL sends button and axis events only for opened pads.
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closePad(device, event.cdevice.which);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) device.releaseAll();
      break;
    default:
      break;
  }
}

}  // namespace hc
