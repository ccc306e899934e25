#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const glm::vec3& scale) const {
  return std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

// The eight corners and twelve triangles directly: a hull of the Bullet shape
// costs far more, and a level has thousands of boxes for the navmesh.
void BoxCollider::appendTriangles(TriangleMesh& out) const {
  // Corner i has +x in bit 0, +y in bit 1, +z in bit 2; faces wind outward.
  static constexpr std::uint32_t kFaces[] = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                             2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
  const glm::vec3 half = glm::abs(size * transform().lossyScale()) * 0.5f;
  const glm::vec3 origin = worldCenter();
  const glm::quat rotation = worldRotation();
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                           i & 4 ? half.z : -half.z};
    out.vertices.push_back(origin + rotation * corner);
  }
  for (std::uint32_t i : kFaces) out.indices.push_back(base + i);
}

void BoxCollider::registerType(TypeRegistry& r) {
  r.add<BoxCollider>("BoxCollider").base<Collider>(r).field("size", &BoxCollider::size);
}

}  // namespace hc
