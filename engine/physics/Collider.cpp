/*
 * Ties a collision shape to physics and to navigation for as long as the component is enabled.
 * Going live registers it with PhysicsWorld and, for a solid navObstacle, hands NavObstacles its
 * triangles in world space; going off undoes both. The triangles come from the shape that the
 * derived class builds, placed by the object's Transform.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/NavObstacles.h"
#include "engine/runtime/World.h"

namespace hc {

void Collider::OnEnable() {
  physics_ = world().service<PhysicsWorld>();
  if (physics_) physics_->add(*this);
  reportObstacle(true);
}

void Collider::OnDisable() {
  if (physics_) physics_->remove(*this);
  physics_ = nullptr;
  reportObstacle(false);
}

// Going off always withdraws it: the flags may have changed while it was live.
void Collider::reportObstacle(bool live) const {
  NavObstacles* navigation = world().service<NavObstacles>();
  if (!navigation) return;
  if (!live) return navigation->removeObstacle(*this);
  if (!navObstacle || isTrigger) return;
  TriangleMesh shape;
  appendTriangles(shape);
  navigation->addObstacle(*this, shape, worldRotation());
}

glm::vec3 Collider::worldCenter() const {
  const Transform& t = transform();
  // The offset is scaled first, then turned, then moved: a center of (1, 0, 0) at scale 2 lies two
  // units along the object's own x axis.
  return t.position() + t.rotation() * (center * t.lossyScale());
}

glm::quat Collider::worldRotation() const {
  return transform().rotation();
}

void Collider::appendTriangles(TriangleMesh& out) const {
  std::unique_ptr<btCollisionShape> shape = buildShape(transform().lossyScale());
  // Only a convex shape can be turned into a hull here; anything else appends nothing.
  if (!shape || !shape->isConvex()) return;
  btShapeHull hull(static_cast<const btConvexShape*>(shape.get()));
  if (!hull.buildHull(0)) return;
  const glm::vec3 origin = worldCenter();
  const glm::quat rotation = worldRotation();
  // Hull indices count from zero, so they are shifted past the vertices already in `out`: with 8
  // there before, hull index 3 becomes 11.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (int i = 0; i < hull.numVertices(); ++i)
    out.vertices.push_back(origin + rotation * toGlm(hull.getVertexPointer()[i]));
  for (int i = 0; i < hull.numIndices(); ++i)
    out.indices.push_back(base + hull.getIndexPointer()[i]);
}

void Collider::registerType(TypeRegistry& r) {
  // Collider has no shape of its own: it is registered for its shared fields
  // (and so that references may name any collider as "#Collider").
  r.add<Collider>("Collider")
      .field("center", &Collider::center)
      .field("isTrigger", &Collider::isTrigger)
      .field("navObstacle", &Collider::navObstacle);
}

}  // namespace hc
