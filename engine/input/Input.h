#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/System.h"

namespace hc {

class Log;

// The touch-control layer as gameplay sees it. Once per frame (earlyUpdate)
// it samples its sources — the built-in scripted one, plus any the host adds,
// such as the device source — and merges them (see InputState::merge).
//
// Gameplay input (axes, virtual keys, buttons) counts only while a live
// TouchControls component exists; otherwise every axis reads 0 and every key
// and button reads up. The gate applies at read time, while "went down" is
// always judged on the ungated samples: a key held down while the controls
// were hidden reads held once they are back, but never as a new press.
// Physical keys and typed text are not gameplay input and are never gated.
class Input final : public System {
 public:
  ScriptedInput& scripted() { return scripted_; }
  template <class T>
  T& addSource(std::unique_ptr<T> source) {
    T& ref = *source;
    sources_.push_back(std::move(source));
    return ref;
  }

  void earlyUpdate(World& world) override;

  // Gameplay reads, gated by the touch controls.
  float axis(Axis a) const;
  float axis(std::string_view name) const;
  bool held(VirtualKey k) const { return gated(InputControl::key(k), current_); }
  bool wentDown(VirtualKey k) const { return wentDown(InputControl::key(k)); }
  bool buttonHeld(InputButton b) const { return gated(InputControl::button(b), current_); }
  bool buttonDown(InputButton b) const { return wentDown(InputControl::button(b)); }
  bool buttonHeld(std::string_view name) const;
  bool buttonDown(std::string_view name) const;

  // Any control as the game reads it: gameplay controls gated, physical keys not.
  bool controlHeld(const InputControl& c) const;
  bool controlDown(const InputControl& c) const;

  // Not gated.
  bool physicalKeyHeld(int keycode) const { return current_.physical.contains(keycode); }
  bool physicalKeyDown(int keycode) const;
  const std::string& typedText() const { return current_.text; }

  // TouchControls report themselves while live.
  void controlsShown() { ++liveControls_; }
  void controlsHidden() { --liveControls_; }
  bool controlsLive() const { return liveControls_ > 0; }

 private:
  bool gated(const InputControl& c, const InputState& s) const {
    return controlsLive() && s.has(c);
  }
  bool wentDown(const InputControl& c) const;
  std::optional<InputButton> buttonNamed(std::string_view name) const;
  void warnUnknownName(std::string_view what, std::string_view name) const;

  ScriptedInput scripted_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  InputState current_;
  InputState previous_;
  int liveControls_ = 0;
  Log* log_ = nullptr;
  mutable std::set<std::string, std::less<>> warnedNames_;
};

}  // namespace hc
