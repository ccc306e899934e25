#pragma once

#include "engine/physics/Collider.h"

namespace hc {

class TypeRegistry;

// An upright capsule along the object's y axis; `height` is the full length
// including both caps (never less than the diameter).
class CapsuleCollider final : public Collider {
 public:
  static void registerType(TypeRegistry& r);

  float radius = 0.5f;
  float height = 2.0f;

  std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
};

// A y-axis capsule of full height `height`, shared with the character mover.
std::unique_ptr<btCollisionShape> makeCapsuleShape(float radius, float height);

}  // namespace hc
