#include "engine/runtime/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/MathUtil.h"

namespace hc {

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? glm::vec3(p->localToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition_ = p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::forward() const {
  return rotation() * kForward;
}
glm::vec3 Transform::right() const {
  return rotation() * kRight;
}
glm::vec3 Transform::up() const {
  return rotation() * kUp;
}

void Transform::lookAt(const glm::vec3& worldTarget) {
  setRotation(lookRotation(worldTarget - position()));
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
  gameObject().setParent(parent ? &parent->gameObject() : nullptr, keepWorldPlacement);
}

}  // namespace hc
