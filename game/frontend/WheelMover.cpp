/*
 * Each frame turns the object about its enabled local axes by turnSpeed times direction, so 10 and
 * -1 give -10 degrees. The turns are applied in X, Y, Z order, which matters when several axes are
 * on.
 */
#include "game/frontend/WheelMover.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void WheelMover::Update() {
  const float angle = glm::radians(turnSpeed * direction);
  const std::pair<bool, glm::vec3> axes[] = {
      {X, {1.0f, 0.0f, 0.0f}}, {Y, {0.0f, 1.0f, 0.0f}}, {Z, {0.0f, 0.0f, 1.0f}}};
  for (const auto& [on, axis] : axes)
    if (on) transform().rotateLocal(glm::angleAxis(angle, axis));
}

void WheelMover::registerType(TypeRegistry& r) {
  r.add<WheelMover>("WheelMover")
      .field("turnSpeed", &WheelMover::turnSpeed)
      .field("X", &WheelMover::X)
      .field("Y", &WheelMover::Y)
      .field("Z", &WheelMover::Z)
      .field("direction", &WheelMover::direction);
}

}  // namespace hc
