#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class PhysicsWorld;
class TypeRegistry;
struct MoverBump;

// The player's capsule mover: an upright capsule that moves only when told to
// (Move), collides and slides, climbs steps up to stepOffset and stays on the
// ground going down them, walks up ground up to slopeLimit and slides down
// steeper ground, and moves out of anything that ends up overlapping it.
// Walking into a loose Rigidbody of at most maxPushMass pushes it, with a
// force of pushPower x the speed into it, less the more the body weighs
// (none at maxPushMass); heavier ones are walls. Physics keeps a kinematic
// capsule in step with it so triggers see it. Switched off, it neither moves
// nor blocks anything, so setting the Transform then is a plain teleport; it
// goes on from wherever it is when switched on again. Scale does not size it;
// the sizes are read as it goes live.
class CharacterController final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  float radius = 0.5f;
  float height = 2.0f;         // full length of the capsule
  glm::vec3 center{0.0f};      // capsule middle, from the object's position
  float stepOffset = 0.3f;     // highest ledge it walks up
  float slopeLimit = 45.0f;    // steepest walkable ground, degrees
  float skinWidth = 0.02f;     // gap kept to surfaces
  float pushPower = 40.0f;     // newtons per m/s of walking into a loose body
  float maxPushMass = 100.0f;  // kg; heavier bodies are not pushed

  void OnEnable() override;
  void OnDisable() override;

  // Moves by `displacement` (world units, e.g. velocity * dt) as far as the
  // world allows. Does nothing while switched off.
  void Move(glm::vec3 displacement);
  // Whether the last Move ended standing on walkable ground.
  bool isGrounded() const { return grounded_; }

 private:
  void push(const MoverBump& bump, float dt) const;

  PhysicsWorld* physics_ = nullptr;
  bool grounded_ = false;
};

}  // namespace hc
