/*
 * Checks four controls on each update and sets the world's time scale from the first that is down.
 * With no key down the scale is left as it is.
 */
#include "game/frontend/KeyPressPaused.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void KeyPressPaused::Update() {
  const Input* input = world().service<Input>();
  if (!input) return;
  const std::pair<const InputControl&, float> keys[] = {
      {motionSlow0, 0.0f}, {motionSlow1, 0.05f}, {motionMedium, 0.3f}, {motionFast, 1.0f}};
  // Array order settles ties: with 7 and 0 pressed in the same frame, 7 wins and time stops.
  for (const auto& [key, scale] : keys)
    if (input->controlDown(key)) {
      world().time().setTimeScale(scale);
      return;
    }
}

void KeyPressPaused::registerType(TypeRegistry& r) {
  r.add<KeyPressPaused>("KeyPressPaused")
      .field("motionSlow0", &KeyPressPaused::motionSlow0)
      .field("motionSlow1", &KeyPressPaused::motionSlow1)
      .field("motionMedium", &KeyPressPaused::motionMedium)
      .field("motionFast", &KeyPressPaused::motionFast);
}

}  // namespace hc
