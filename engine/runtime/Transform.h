#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace hc {

// Placement of an object: local position, rotation and scale relative to its
// parent; the world placement is derived from the chain of parents. The world
// placement is cached and worked out again only after this transform or one
// of its parents changed (or the object moved to another parent).
class Transform final : public Component {
 public:
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& r);
  void setLocalScale(const glm::vec3& s);

  glm::vec3 position() const { return glm::vec3(cached().localToWorld[3]); }
  glm::quat rotation() const { return cached().rotation; }
  glm::vec3 lossyScale() const { return cached().lossyScale; }
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);

  const glm::mat4& localToWorld() const { return cached().localToWorld; }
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
  friend class GameObject;

  struct WorldPlacement {
    glm::mat4 localToWorld{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
  };
  const WorldPlacement& cached() const;
  // Marks this placement and every one below it as out of date.
  void changed();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable WorldPlacement cache_;
  // Out of date; when set, every transform below this one is out of date too.
  mutable bool stale_ = true;
};

}  // namespace hc
