#pragma once

union SDL_Event;

namespace hc {

class DeviceInput;

// Turns one SDL event into device state; the window host calls it for every
// event it polls, before stepping the world. Keyboard: W A S D and the arrows
// move, Shift, Space, F, T, O, I are the virtual keys, and every key is also
// reported as a physical key. Mouse: motion looks, the left button is Fire1.
// Game controllers (opened here when plugged in): left stick moves, right
// stick looks, right trigger is Fire1, face and shoulder buttons as in the
// table in the source.
void feedSdlEvent(DeviceInput& device, const SDL_Event& event);

}  // namespace hc
