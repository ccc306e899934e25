#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace hc {

// Placement of an object: local position, rotation and scale relative to its
// parent; the world placement is derived from the chain of parents.
class Transform final : public Component {
 public:
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  void setLocalRotation(const glm::quat& r) { localRotation_ = glm::normalize(r); }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);

  glm::mat4 localToWorld() const;
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  // Multiplies the rotation by `delta` on the right (a turn in local axes).
  void rotateLocal(const glm::quat& delta) { setLocalRotation(localRotation_ * delta); }
  void lookAt(const glm::vec3& worldTarget);

  Transform* parent() const;
  // Re-parents the object; by default its world placement stays as it was.
  void setParent(Transform* parent, bool keepWorldPlacement = true);

 private:
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace hc
