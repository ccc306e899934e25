#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerPhysicsTypes(TypeRegistry& r) {
  // Collider has no shape of its own: it is registered for its shared fields
  // (and so that references may name any collider as "#Collider").
  r.add<Collider>("Collider")
      .field("center", &Collider::center)
      .field("isTrigger", &Collider::isTrigger);
  r.add<BoxCollider>("BoxCollider").base<Collider>(r).field("size", &BoxCollider::size);
  r.add<SphereCollider>("SphereCollider")
      .base<Collider>(r)
      .field("radius", &SphereCollider::radius);
  r.add<CapsuleCollider>("CapsuleCollider")
      .base<Collider>(r)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height);
  r.add<MeshCollider>("MeshCollider")
      .base<Collider>(r)
      .field("vertices", &MeshCollider::vertices)
      .field("indices", &MeshCollider::indices);
  r.add<Rigidbody>("Rigidbody")
      .property("mass", &Rigidbody::mass, &Rigidbody::setMass)
      .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
      .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity);
  r.add<CharacterController>("CharacterController")
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("center", &CharacterController::center)
      .field("stepOffset", &CharacterController::stepOffset)
      .field("slopeLimit", &CharacterController::slopeLimit)
      .field("skinWidth", &CharacterController::skinWidth);
}

}  // namespace hc
