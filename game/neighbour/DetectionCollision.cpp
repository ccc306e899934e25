/*
 * Turns gravity on at a collision; further collisions merely set it again, and without a Rigidbody
 * only the log line remains.
 */
#include "game/neighbour/DetectionCollision.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void DetectionCollision::OnCollisionEnter(GameObject&) {
  world().log().write("CollisionDetected");
  if (auto* body = GetComponent<Rigidbody>()) body->setUseGravity(true);
}

void DetectionCollision::registerType(TypeRegistry& r) {
  r.add<DetectionCollision>("DetectionCollision");
}

}  // namespace hc
