/*
 * Derives world placement from local values on demand. The local setters store a value and mark
 * this transform and those below it stale; the next world read rebuilds the stale parents first,
 * then this one. World setters convert into the parent's space and go through the local setters,
 * so marking and watcher notices share one path.
 */
#include "engine/runtime/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/MathUtil.h"

namespace hc {

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  changed();
}

void Transform::setLocalRotation(const glm::quat& r) {
  // Keeps repeated rotateLocal products from drifting away from unit length.
  localRotation_ = glm::normalize(r);
  changed();
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  changed();
}

const Transform::WorldPlacement& Transform::cached() const {
  if (!stale_) return cache_;
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  if (const Transform* p = parent()) {
    const WorldPlacement& above = p->cached();
    // Rotation and scale are combined apart from the matrix, so lossyScale is only approximate
    // when a turned child sits under an unevenly scaled parent.
    cache_ = {above.localToWorld * local, glm::normalize(above.rotation * localRotation_),
              above.lossyScale * localScale_};
  } else {
    cache_ = {local, localRotation_, localScale_};
  }
  stale_ = false;
  return cache_;
}

// A stale transform's children are stale already (reading a child brings its
// parents up to date first), so the walk stops there.
void Transform::changed() {
  if (stale_) return;
  // Set before the notice, so a watcher that reads the placement at once gets new values.
  stale_ = true;
  gameObject().notifyWatcher();
  for (const auto& child : gameObject().children()) child->transform().changed();
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
  setLocalPosition(p ? glm::vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1.0f)) : world);
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left: 120 degrees
  // under a parent at 90 on the same axis leaves 30.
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
