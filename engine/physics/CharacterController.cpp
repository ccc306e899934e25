/*
 * Runs the player's capsule through CapsuleMover and turns what it ran into into pushes on loose
 * bodies. The object is known to physics from OnEnable to OnDisable, and Move works only in
 * between. Each Move hands the last grounded state to the mover and stores the new one, so
 * stepping up and following stairs down depend on the previous call.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

void CharacterController::OnEnable() {
  physics_ = world().service<PhysicsWorld>();
  if (physics_) physics_->add(*this);
}

void CharacterController::OnDisable() {
  if (physics_) physics_->remove(*this);
  physics_ = nullptr;
  grounded_ = false;
}

void CharacterController::Move(glm::vec3 displacement) {
  if (!physics_ || !isActiveAndEnabled()) return;
  const MoverSettings settings{radius, height, stepOffset, slopeLimit, skinWidth};
  const QueryFilter filter{physics_->collisionMask(gameObject().layer()), &gameObject()};
  // Built afresh on each call, so the mover works with the fields as they are now. The filter
  // leaves out this object, or the sweeps would meet its own capsule.
  const CapsuleMover mover(physics_->queries(), settings, filter);
  Transform& t = transform();
  const MoveResult result = mover.move(t.position() + center, displacement, grounded_);
  t.setPosition(result.center - center);
  grounded_ = result.grounded;
  const float dt = world().time().deltaTime();
  if (dt > 0.0f)
    for (const MoverBump& bump : result.bumps) push(bump, dt);
}

// The force acts for the frame; the body is never sped up past the walk.
void CharacterController::push(const MoverBump& bump, float dt) const {
  Rigidbody* body = bump.collider->GetComponent<Rigidbody>();
  // A mass above zero and at most maxPushMass also keeps the divisions below away from zero.
  if (!body || body->isKinematic() || !(body->mass() > 0.0f) || body->mass() > maxPushMass) return;
  const float speed = glm::length(bump.push) / dt;
  if (speed <= 0.0f) return;
  const glm::vec3 direction = bump.push / (speed * dt);
  // With pushPower 40, maxPushMass 100, speed 2, mass 20 and dt 0.02, the force is 40 * 2 * 0.8 =
  // 64 and the gain 64 * 0.02 / 20 = 0.064.
  const float force = pushPower * speed * (1.0f - body->mass() / maxPushMass);
  const float gain = std::min(force * dt / body->mass(),
                              std::max(speed - glm::dot(body->velocity(), direction), 0.0f));
  body->AddForce(direction * gain, ForceMode::VelocityChange);
}

void CharacterController::registerType(TypeRegistry& r) {
  r.add<CharacterController>("CharacterController")
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("center", &CharacterController::center)
      .field("stepOffset", &CharacterController::stepOffset)
      .field("slopeLimit", &CharacterController::slopeLimit)
      .field("skinWidth", &CharacterController::skinWidth)
      .field("pushPower", &CharacterController::pushPower)
      .field("maxPushMass", &CharacterController::maxPushMass);
}

}  // namespace hc
