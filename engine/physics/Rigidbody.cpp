/*
 * Keeps a body's settings on the component and passes them to Bullet while it is live. Enabling
 * finds the physics world, which sets the Bullet body; until then setters only store their value,
 * velocity reads zero, and pushes are ignored.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

void Rigidbody::OnEnable() {
  // Null when the world has no physics system; the body then stays inert.
  physics_ = world().service<PhysicsWorld>();
  if (physics_) physics_->add(*this);
}

void Rigidbody::OnDisable() {
  if (physics_) physics_->remove(*this);
  physics_ = nullptr;
}

void Rigidbody::setMass(float mass) {
  mass_ = mass;
  if (physics_) physics_->refresh(*this);
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (physics_) physics_->refresh(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (physics_) physics_->refresh(*this);
}

glm::vec3 Rigidbody::velocity() const {
  return body_ ? toGlm(body_->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 velocity) {
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(toBt(velocity));
  // Bullet puts resting bodies to sleep, and a sleeping one would not move with its new velocity.
  body_->activate(true);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const btVector3 amount = toBt(force);
  // Bullet sums forces until the end of its next step, then clears them.
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(amount);
      break;
    case ForceMode::Acceleration:
      // Bullet multiplies a force by the inverse mass, so dividing here cancels it: mass 4 has
      // inverse 0.25, and 3 becomes a force of 12.
      body_->applyCentralForce(amount / body_->getInvMass());
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(amount);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + amount);
      break;
  }
  body_->activate(true);
}

void Rigidbody::registerType(TypeRegistry& r) {
  // Properties use the setters, so a change by name also reaches a live body.
  r.add<Rigidbody>("Rigidbody")
      .property("mass", &Rigidbody::mass, &Rigidbody::setMass)
      .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
      .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
}

}  // namespace hc
