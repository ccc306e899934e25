#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/ControlLatch.h"
#include "engine/input/InputSource.h"

namespace hc {

// Keyboard, mouse and gamepad state as the window host reports it (see
// SdlInputEvents.h for the SDL mapping). Knows nothing of SDL itself.
class DeviceInput final : public InputSource {
 public:
  enum class Direction { Left, Right, Up, Down };
  enum class PadAxis { LeftX, LeftY, RightX, RightY, RightTrigger };  // sticks: +x right, +y down

  float mouseSensitivity = 0.1f;  // Mouse X/Y per pixel of motion
  float stickLookSpeed = 6.0f;    // Mouse X/Y per second at full right-stick deflection
  float stickDeadZone = 0.2f;
  float triggerThreshold = 0.5f;  // right trigger pulled this far holds Fire1

  void moveKey(Direction d, bool down);
  // Virtual keys, Fire1 and physical keys from keyboard and mouse.
  void keyboardControl(const InputControl& c, bool down);
  void mouseMotion(float dxPixels, float dyPixels);  // screen y grows downwards
  void padControl(const InputControl& c, bool down);
  void padAxis(PadAxis a, float value);  // sticks -1..1, trigger 0..1
  void text(std::string_view typed) { text_ += typed; }
  void padDisconnected();
  void releaseAll();  // window lost focus: nothing stays held

  InputState sample(float unscaledDelta) override;

 private:
  float deadZoned(PadAxis a) const;

  std::array<int, 4> moveKeys_{};  // held keys per direction (W and Up both count)
  ControlLatch keyboard_;
  ControlLatch pad_;
  std::array<float, 5> padAxes_{};
  float mouseDx_ = 0.0f;
  float mouseDy_ = 0.0f;
  std::string text_;
};

}  // namespace hc
