#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Geometry.h"

class btCollisionShape;

namespace hc {

class PhysicsWorld;
class TypeRegistry;

// Base of the collision shapes. A collider on an object without a Rigidbody
// is static: physics follows its Transform when something moves it, and it
// is part of the walkable geometry unless it is a trigger. A trigger reports
// what enters it (see PhysicsWorld) and never stops anything or any ray.
// Shape fields are read when the collider goes live: switch it off and on
// to apply a change.
class Collider : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  glm::vec3 center{0.0f};  // in the object's local frame
  bool isTrigger = false;
  // Something agents walk around only while it is there (a door leaf, a
  // cupboard that moves): left out of the static walkable geometry and cut
  // from the navigation mesh as an obstacle while the collider is live.
  bool navObstacle = false;

  void OnEnable() override;
  void OnDisable() override;

  // The shape sized by the object's scale, around its own centre; nullptr
  // (after a warning) when the data cannot make a shape.
  virtual std::unique_ptr<btCollisionShape> buildShape(const glm::vec3& scale) const = 0;
  // Convex shapes can be children of a moving body; meshes stay static.
  virtual bool isConvex() const { return true; }
  // Appends the shape's world-space triangles.
  virtual void appendTriangles(TriangleMesh& out) const;

  // World placement of the shape's centre.
  glm::vec3 worldCenter() const;
  glm::quat worldRotation() const;

 private:
  void reportObstacle(bool live) const;

  PhysicsWorld* physics_ = nullptr;
};

}  // namespace hc
