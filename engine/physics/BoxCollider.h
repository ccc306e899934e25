#pragma once

#include "engine/physics/Collider.h"

namespace hc {

class TypeRegistry;

// An axis-aligned box in the object's frame.
class BoxCollider final : public Collider {
 public:
  static void registerType(TypeRegistry& r);

  glm::vec3 size{1.0f};

  std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
  void appendTriangles(TriangleMesh& out) const override;
};

}  // namespace hc
