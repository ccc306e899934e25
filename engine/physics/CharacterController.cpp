#include "engine/physics/CharacterController.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/PhysicsWorld.h"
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
  const CapsuleMover mover(physics_->queries(), settings, filter);
  Transform& t = transform();
  const MoveResult result = mover.move(t.position() + center, displacement, grounded_);
  t.setPosition(result.center - center);
  grounded_ = result.grounded;
}

void CharacterController::registerType(TypeRegistry& r) {
  r.add<CharacterController>("CharacterController")
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("center", &CharacterController::center)
      .field("stepOffset", &CharacterController::stepOffset)
      .field("slopeLimit", &CharacterController::slopeLimit)
      .field("skinWidth", &CharacterController::skinWidth);
}

}  // namespace hc
