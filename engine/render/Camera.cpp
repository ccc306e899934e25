/*
 * Derives the view and projection matrices from the camera's placement and settings, and picks the
 * live camera to show.
 */
#include "engine/render/Camera.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LiveComponents.h"
#include "engine/runtime/Transform.h"

namespace hc {
glm::mat4 Camera::view() const {
  const Transform& t = transform();
  const glm::quat placed = t.rotation();
  const glm::quat turned = placed * glm::quat(glm::radians(viewTurn_));
  // The shifts follow the placed axes, not the turned ones, so a shake's turn doesn't change the
  // direction of its shift or of the head bob.
  const glm::vec3 eye = t.position() + placed * (viewShift_ + bobShift_);
  return glm::lookAt(eye, eye + turned * glm::vec3(0.0f, 0.0f, -1.0f),
                     turned * glm::vec3(0.0f, 1.0f, 0.0f));
}

void Camera::setViewOffset(const glm::vec3& shift, const glm::vec3& turnDegrees) {
  // Replaces the previous offset rather than adding to it; zero vectors end it.
  viewShift_ = shift;
  viewTurn_ = turnDegrees;
}

glm::mat4 Camera::projection(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Camera* activeCamera(const World& world) {
  Camera* best = nullptr;
  // The strict comparison keeps the earlier camera on a tie: depths 0, 5, 5 select the second.
  for (Camera* c : liveComponents<Camera>(world))
    if (!best || c->depth > best->depth) best = c;
  return best;
}

void Camera::registerType(TypeRegistry& r) {
  r.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("near", &Camera::nearPlane)
      .field("far", &Camera::farPlane)
      .field("depth", &Camera::depth)
      .field("background", &Camera::background);
}

}  // namespace hc
