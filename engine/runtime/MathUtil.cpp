/*
 * Stateless rotation and vector helpers over GLM, with angles in degrees outside and radians
 * inside. Near-zero forward, distance and length products are caught before the division that uses
 * them.
 */
#include "engine/runtime/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace hc {

glm::quat eulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, kRight);
  const glm::quat qy = glm::angleAxis(r.y, kUp);
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 toEulerDegrees(const glm::quat& rotation) {
  // Inverse of eulerDegrees: the matrix is Ry * Rx * Rz.
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
  return glm::degrees(glm::vec3(x, y, z));
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / len;
  glm::vec3 u = up;
  // A forward within about 0.8 degrees of the up line leaves no usable sideways axis. With the
  // default up, world z then stands in, so looking straight down still gives a valid rotation.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = glm::vec3(0, 0, 1);
  return glm::quatLookAtRH(f, u);
}

glm::quat slerpClamped(const glm::quat& from, const glm::quat& to, float t) {
  return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
  const glm::vec3 delta = target - current;
  const float dist = glm::length(delta);
  // The second test keeps a zero distance out of the division even when maxStep is negative. Going
  // from 0 to 10 with a step of 3 gives 3, and with a step of 12 gives exactly 10.
  if (dist <= maxStep || dist < 1e-9f) return target;
  return current + delta / dist * maxStep;
}

float angleDegrees(const glm::vec3& a, const glm::vec3& b) {
  const float denom = glm::length(a) * glm::length(b);
  if (denom < 1e-12f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  const float c = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

}  // namespace hc
