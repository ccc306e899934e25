#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace hc {

class TypeRegistry;

// A static triangle mesh (walls and furniture of odd shape). It never joins a
// Rigidbody; on an object with one it stays a static collider.
class MeshCollider final : public Collider {
 public:
  static void registerType(TypeRegistry& r);

  std::vector<glm::vec3> vertices;  // local frame
  std::vector<int> indices;         // three per triangle

  std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const override;
  bool isConvex() const override { return false; }
  void appendTriangles(TriangleMesh& out) const override;

 private:
  bool validMesh() const;
};

}  // namespace hc
