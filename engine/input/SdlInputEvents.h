#pragma once

union SDL_Event;

namespace hc {

class DeviceInput;
class TouchOverlay;

// Turns one SDL event into device state; the window host calls it for every
// event it polls, before stepping the world. Keyboard: W A S D and the arrows
// move, Shift, Space, F, T, O, I are the virtual keys, and every key is also
// reported as a physical key. Mouse: motion looks, the left button is Fire1.
// Game controllers (opened here when plugged in): left stick moves, right
// stick looks, right trigger is Fire1, face and shoulder buttons as in the
// table in the source. The mouse events SDL makes up from touches are skipped
// (see isTouchMouse).
void feedSdlEvent(DeviceInput& device, const SDL_Event& event);

// Finger events drive the touch overlay (SDL gives their positions as
// fractions of the window already) and show it; a real mouse or a key press
// hides it again.
void feedSdlTouch(TouchOverlay& overlay, const SDL_Event& event);

// SDL reports every touch a second time as mouse events; those copies are
// neither mouse look nor Fire1, else a touch would count twice.
bool isTouchMouse(const SDL_Event& event);

}  // namespace hc
