/*
 * Runs Bullet one step at a time and turns its contacts into game callbacks. Components going live
 * or away reach the object store, which mirrors them in Bullet. A step pushes placements in,
 * simulates, pulls results out, then scans the same Bullet world and hands the pairs to the
 * tracker, whose events are delivered last, so callbacks see this step's placements. Ray queries
 * read that Bullet world directly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/BulletContext.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionQueries.h"
#include "engine/physics/ContactScan.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace hc {
namespace {
// Raycast's default distance is infinity, and a zero direction component times infinity is NaN, so
// the reach needs a finite cap.
constexpr float kLongestRay = 10000.0f;
}

// Later members hold references into earlier ones, so the declaration order in the header matters:
// layers, then Bullet, then its users, destroyed in reverse.
PhysicsWorld::PhysicsWorld()
    : layers_(std::make_unique<LayerMatrix>()),
      bullet_(std::make_unique<BulletContext>(*layers_)),
      objects_(std::make_unique<PhysicsObjects>(*bullet_)),
      queries_(std::make_unique<CollisionQueries>(bullet_->world)),
      scan_(std::make_unique<ContactScan>(bullet_->world)),
      contacts_(std::make_unique<ContactTracker>()) {}

// Defined here because the header only forward-declares the types its unique_ptrs must delete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedUpdate(World&, double step) {
  objects_->pushTransforms();
  // One fixed step per call: the world's loop already keeps the time.
  bullet_->world.stepSimulation(static_cast<btScalar>(step), 0);
  objects_->pullTransforms();
  const std::vector<IdentityPair>& overlaps = scan_->triggerOverlaps(objects_->triggers());
  const std::vector<IdentityPair>& contacts = scan_->solidContacts();
  for (const PhysicsEvent& event : contacts_->update(overlaps, contacts)) deliver(event);
}

glm::vec3 PhysicsWorld::gravity() const {
  return toGlm(bullet_->world.getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  bullet_->world.setGravity(toBt(gravity));
  // Bullet bodies carry their own gravity, so they are updated after the world has the new value.
  objects_->applyGravity();
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  // The table must change first, since the rebuild filters pairs by it.
  layers_->set(a, b, collide);
  objects_->rebuildAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return layers_->collides(a, b);
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
  return layers_->row(layer);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  // Negated comparisons also turn away NaN; a zero direction would divide by zero below.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  const float reach = std::min(maxDistance, kLongestRay);
  // Direction (0, 0, 2) with maxDistance 50 ends 50 units along z; a hit at fraction 0.25 is then
  // 12.5 away.
  const glm::vec3 end = origin + direction / length * reach;
  const std::optional<QueryHit> hit =
      queries_->ray(toBt(origin), toBt(end), QueryFilter{layerMask});
  if (!hit) return std::nullopt;
  // The proxy supplies the game object because the collider is null for a character.
  return RaycastHit{toGlm(hit->point), toGlm(hit->normal), hit->fraction * reach, hit->collider,
                    proxyOf(hit->object)->object};
}

void PhysicsWorld::collectStaticGeometry(TriangleMesh& out, std::uint32_t skipLayerMask) const {
  objects_->collectStaticGeometry(out, skipLayerMask);
}

void PhysicsWorld::forget(const Component& identity) {
  contacts_->forget(&identity);
}

void PhysicsWorld::add(Collider& collider) {
  objects_->add(collider);
}
void PhysicsWorld::remove(Collider& collider) {
  objects_->remove(collider);
  forget(collider);
  // Its body changed shape under it: that is no way out of a trigger either.
  if (const Rigidbody* body = collider.GetComponent<Rigidbody>()) forget(*body);
}
void PhysicsWorld::add(Rigidbody& body) {
  objects_->add(body);
}
void PhysicsWorld::remove(Rigidbody& body) {
  objects_->remove(body);
  forget(body);
}
void PhysicsWorld::add(CharacterController& character) {
  objects_->add(character);
}
void PhysicsWorld::remove(CharacterController& character) {
  objects_->remove(character);
  forget(character);
}
void PhysicsWorld::refresh(Rigidbody& body) {
  objects_->refresh(body);
}

}  // namespace hc
