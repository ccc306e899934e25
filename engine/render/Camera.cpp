#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LiveComponents.h"
#include "engine/runtime/Transform.h"

namespace hc {

glm::mat4 Camera::view() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  return glm::lookAt(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projection(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

Camera* activeCamera(const World& world) {
  Camera* best = nullptr;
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
