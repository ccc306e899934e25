/*
 * Keeps the merged input of this frame and the one before, and answers gameplay's questions from
 * the pair. earlyUpdate has to run before the frame's reads, as it shifts the current state to
 * previous and samples every source anew. Reads by name are parsed first and then take the same
 * path as the typed ones.
 */
#include "engine/input/Input.h"

#include "engine/runtime/World.h"

namespace hc {

void Input::earlyUpdate(World& world) {
  log_ = &world.log();
  const float dt = world.time().unscaledDeltaTime();
  previous_ = std::move(current_);
  // The scripted state comes first, so it keeps an axis when another source reports the same
  // magnitude.
  current_ = scripted_.sample(dt);
  for (const auto& source : sources_) current_.merge(source->sample(dt));
}

float Input::axis(Axis a) const {
  return controlsLive() ? current_.axis(a) : 0.0f;
}

float Input::axis(std::string_view name) const {
  if (auto a = parseAxisName(name)) return axis(*a);
  warnUnknownName("axis", name);
  return 0.0f;
}

bool Input::buttonHeld(std::string_view name) const {
  auto b = buttonNamed(name);
  return b && buttonHeld(*b);
}

bool Input::buttonDown(std::string_view name) const {
  auto b = buttonNamed(name);
  return b && buttonDown(*b);
}

bool Input::physicalKeyDown(int keycode) const {
  return current_.physical.contains(keycode) && !previous_.physical.contains(keycode);
}

bool Input::controlHeld(const InputControl& c) const {
  return c.kind == InputControl::Kind::Physical ? physicalKeyHeld(c.code) : gated(c, current_);
}

bool Input::controlDown(const InputControl& c) const {
  return c.kind == InputControl::Kind::Physical ? physicalKeyDown(c.code) : wentDown(c);
}

bool Input::wentDown(const InputControl& c) const {
  // Only the current side is gated; gating the previous one too would turn a key held while the
  // controls were hidden into a new press.
  return gated(c, current_) && !previous_.has(c);
}

std::optional<InputButton> Input::buttonNamed(std::string_view name) const {
  auto control = parseInputName(name);
  // A name that parses as a key, such as "Space", is still no button and is warned about.
  if (control && control->kind == InputControl::Kind::Button)
    return static_cast<InputButton>(control->code);
  warnUnknownName("button", name);
  return std::nullopt;
}

void Input::warnUnknownName(std::string_view what, std::string_view name) const {
  // Each name is warned about once. Before the first earlyUpdate there is no log, and the name is
  // not recorded, so a later use can still warn.
  if (!log_ || warnedNames_.contains(name)) return;
  warnedNames_.emplace(name);
  log_->warning("Input has no " + std::string(what) + " \"" + std::string(name) + "\"");
}

}  // namespace hc
