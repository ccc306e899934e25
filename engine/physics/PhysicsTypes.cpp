/*
 * Passes one registry through the registerType of each physics component, so a new component type
 * needs its own call here, and a new kind of collider has to come after the Collider call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace hc {

void registerPhysicsTypes(TypeRegistry& r) {
  // Bases first: their kinds take over their fields.
  Collider::registerType(r);
  BoxCollider::registerType(r);
  SphereCollider::registerType(r);
  CapsuleCollider::registerType(r);
  MeshCollider::registerType(r);
  Rigidbody::registerType(r);
  CharacterController::registerType(r);
}

}  // namespace hc
