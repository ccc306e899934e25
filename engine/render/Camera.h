#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;
class World;

// A view into the scene from its object's placement, looking along forward
// (-z). Of all live cameras the one with the highest depth is shown, so
// switching on a camera object with a higher depth takes over the view.
class Camera : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.05f;
  float farPlane = 500.0f;
  float depth = 0.0f;
  glm::vec4 background{0.55f, 0.72f, 0.9f, 1.0f};

  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;

  // A passing offset of the view (a camera shake): a shift along the
  // camera's own axes and a turn about them, in Euler degrees. The object's
  // placement, and whatever is parented to it, stays where it is.
  void setViewOffset(const glm::vec3& shift, const glm::vec3& turnDegrees);
  const glm::vec3& viewShift() const { return viewShift_; }
  const glm::vec3& viewTurn() const { return viewTurn_; }
  // A shift of the view along the camera's axes from walking (a head bob),
  // added to the shake's.
  void setBobShift(const glm::vec3& shift) { bobShift_ = shift; }
  const glm::vec3& bobShift() const { return bobShift_; }

 private:
  glm::vec3 viewShift_{0.0f};
  glm::vec3 viewTurn_{0.0f};
  glm::vec3 bobShift_{0.0f};
};

// The live camera with the highest depth; on a tie the first in scene order.
// Null when no camera is live.
Camera* activeCamera(const World& world);

}  // namespace hc
