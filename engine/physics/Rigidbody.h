#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

class btRigidBody;

namespace hc {

class PhysicsWorld;
class TypeRegistry;

// Makes its object move under physics, with the convex colliders on the same
// object as its shape. A kinematic body follows its Transform and pushes
// dynamic ones; a dynamic body writes its placement back to the Transform
// after each step (setting the Transform of a dynamic body teleports it).
class Rigidbody final : public Component {
 public:
  static void registerType(TypeRegistry& r);

  void OnEnable() override;
  void OnDisable() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 velocity);

  // Adds to a force that is applied on every physics step from now on;
  // add the opposite to take it away.
  void AddForce(glm::vec3 force) { force_ += force; }
  const glm::vec3& force() const { return force_; }

 private:
  friend class PhysicsObjects;

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  glm::vec3 force_{0.0f};
  PhysicsWorld* physics_ = nullptr;
  btRigidBody* body_ = nullptr;  // set by the physics world while live
};

}  // namespace hc
