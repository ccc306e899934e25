/*
 * Builds a Bullet sphere from the radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(const glm::vec3& scale) const {
  // Mirrored axes are negative, but a radius must not be: 0.5 at scale (-3, 1, 2) gives 1.5.
  const glm::vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

void SphereCollider::registerType(TypeRegistry& r) {
  r.add<SphereCollider>("SphereCollider")
      .base<Collider>(r)
      .field("radius", &SphereCollider::radius);
}

}  // namespace hc
