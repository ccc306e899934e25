#pragma once

#include "engine/physics/Collider.h"

namespace hc {

// An axis-aligned box in the object's frame.
class BoxCollider final : public Collider {
 public:
  glm::vec3 size{1.0f};

  std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
};

}  // namespace hc
