#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/physics/BulletMath.h"

namespace hc {

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const glm::vec3& scale) const {
  return std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
}

}  // namespace hc
