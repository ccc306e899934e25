#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

class btRigidBody;

namespace hc {

class PhysicsWorld;
class TypeRegistry;

// How Rigidbody::AddForce changes a body's motion. A force or an acceleration
// acts during the next physics step only: whatever must keep pushing adds it
// again before every step. An impulse or a velocity change applies at once.
enum class ForceMode {
  Force,           // newtons; the body's mass counts
  Acceleration,    // metres per second squared, whatever the mass
  Impulse,         // newton-seconds; the body's mass counts
  VelocityChange,  // metres per second, whatever the mass
};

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

  // Pushes the body through its centre of mass; does nothing to a kinematic
  // body or one that is not live.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

 private:
  friend class PhysicsObjects;

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  PhysicsWorld* physics_ = nullptr;
  btRigidBody* body_ = nullptr;  // set by the physics world while live
};

}  // namespace hc
