#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hc {

// World axes: +y is up, -z is forward and +x is right (right-handed).
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

// Euler angles in degrees, applied z first, then x, then y.
glm::quat eulerDegrees(const glm::vec3& degrees);
glm::vec3 toEulerDegrees(const glm::quat& rotation);

// The rotation whose forward looks along `forward`; identity for a zero forward.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);

// Spherical interpolation with the fraction clamped to [0, 1].
glm::quat slerpClamped(const glm::quat& from, const glm::quat& to, float t);

// Moves `current` towards `target` by at most `maxStep`, never past it.
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep);

// Angle between two vectors in degrees, in [0, 180]; 0 when either is zero.
float angleDegrees(const glm::vec3& a, const glm::vec3& b);

}  // namespace hc
