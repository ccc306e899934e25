#include "engine/render/Frustum.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace hc {

// Planes straight from the matrix rows (Gribb and Hartmann): row 3 plus or
// minus row 0, 1, 2 for left/right, bottom/top, near/far.
Frustum::Frustum(const glm::mat4& viewProjection) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::touches(const glm::mat4& model, const glm::vec3& halfExtent) const {
  const glm::vec3 centre(model[3]);
  for (const glm::vec4& plane : planes_) {
    const glm::vec3 n(plane);
    // How far the box reaches towards the plane's normal from its centre.
    float reach = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
      reach += std::abs(glm::dot(n, glm::vec3(model[axis]))) * halfExtent[axis];
    if (glm::dot(n, centre) + plane.w + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace hc
