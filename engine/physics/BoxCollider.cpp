#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const glm::vec3& scale) const {
  return std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

void BoxCollider::registerType(TypeRegistry& r) {
  r.add<BoxCollider>("BoxCollider").base<Collider>(r).field("size", &BoxCollider::size);
}

}  // namespace hc
