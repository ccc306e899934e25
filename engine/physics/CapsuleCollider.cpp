/*
 * Builds upright Bullet capsules from a radius and a full height.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

std::unique_ptr<btCollisionShape> makeCapsuleShape(float radius, float height) {
  // Bullet wants only the length between the cap centres: radius 0.5 and height 2 give 1, while a
  // height below the diameter gives 0, a sphere.
  return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::buildShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  // The section must stay round, so the larger of the x and z scales sets the radius.
  return makeCapsuleShape(radius * std::max(s.x, s.z), height * s.y);
}

void CapsuleCollider::registerType(TypeRegistry& r) {
  r.add<CapsuleCollider>("CapsuleCollider")
      .base<Collider>(r)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height);
}

}  // namespace hc
