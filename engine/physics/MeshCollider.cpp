/*
 * Turns an indexed triangle list into a Bullet shape for collision, or appends it in world space
 * to a shared mesh. Both paths check the indices first, and a bad mesh yields no shape or no
 * triangles.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// Bullet's mesh shape only points at its triangles; this one keeps them. The
// triangles are filled in place (btTriangleMesh points into itself, so it
// must not be copied) before the shape builds its tree over them.
struct MeshStorage {
  explicit MeshStorage(const std::vector<btVector3>& corners) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
      triangles.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
  }
  btTriangleMesh triangles;
};

// MeshStorage is the first base so that the triangles are complete before Bullet's constructor
// reads them, and outlive the shape on destruction.
class OwningMeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
 public:
  explicit OwningMeshShape(const std::vector<btVector3>& corners)
      : MeshStorage(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

}  // namespace

bool MeshCollider::validMesh() const {
  if (indices.empty() || indices.size() % 3 != 0) return false;
  for (int i : indices)
    if (i < 0 || i >= static_cast<int>(vertices.size())) return false;
  return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::buildShape(const glm::vec3& scale) const {
  if (!validMesh()) {
    world().log().warning(gameObject().path() +
                          ": MeshCollider needs three indices per triangle, each naming a vertex");
    return nullptr;
  }
  std::vector<btVector3> corners;
  corners.reserve(indices.size());
  // Only scale is baked in. The centre and rotation come from where the collision object is
  // placed.
  for (int i : indices) corners.push_back(toBt(vertices[static_cast<std::size_t>(i)] * scale));
  return std::make_unique<OwningMeshShape>(corners);
}

void MeshCollider::appendTriangles(TriangleMesh& out) const {
  if (!validMesh()) return;
  const glm::mat4 toWorld = transform().localToWorld();
  // Indices shift past the vertices already in `out`: with 8 there, local index 2 becomes 10.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (const glm::vec3& v : vertices)
    out.vertices.push_back(glm::vec3(toWorld * glm::vec4(v + center, 1.0f)));
  for (int i : indices) out.indices.push_back(base + static_cast<std::uint32_t>(i));
}

void MeshCollider::registerType(TypeRegistry& r) {
  r.add<MeshCollider>("MeshCollider")
      .base<Collider>(r)
      .field("vertices", &MeshCollider::vertices)
      .field("indices", &MeshCollider::indices);
}

}  // namespace hc
