#pragma once

#include "engine/physics/Collider.h"

namespace hc {

class TypeRegistry;

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
 public:
  static void registerType(TypeRegistry& r);

  float radius = 0.5f;

  std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
};

}  // namespace hc
