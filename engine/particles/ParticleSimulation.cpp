/*
 * Steps the registered particle systems and then reports their collisions. fixedUpdate advances
 * each system and resolves its collisions straight after, while the pairs of system and object
 * gather in `hits_`. deliver runs only once that loop is over, because a callback may enable or
 * disable a system and so change `systems_`, which must not happen during the loop.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {
constexpr glm::vec3 kEarthGravity{0.0f, -9.81f, 0.0f};  // without a physics world
}

void ParticleSimulation::fixedUpdate(World& world, double step) {
  const PhysicsWorld* physics = world.service<PhysicsWorld>();
  const glm::vec3 gravity = physics ? physics->gravity() : kEarthGravity;
  // Stays empty without a physics world: systems then still move, under the fixed gravity, but
  // skip the collision pass.
  std::optional<ParticleCollisions> collisions;
  if (physics) collisions.emplace(physics->queries());
  hits_.clear();
  for (ParticleSystem* system : systems_) {
    system->advance(static_cast<float>(step), gravity);
    if (collisions && system->collisionEnabled) collide(*system, *collisions);
  }
  for (const Hit& hit : hits_) deliver(hit);
}

void ParticleSimulation::collide(ParticleSystem& system, ParticleCollisions& collisions) {
  // Cleared for each system, so an object struck by two systems is reported once for each of them.
  hitObjects_.clear();
  std::vector<ParticleLanding>& landings = system.landingsOfStep();
  landings.clear();
  collisions.resolve(system.particlesInFlight(),
                     QueryFilter{system.collidesWith.bits, &system.gameObject()},
                     ParticleBounce{system.bounce, system.lifetimeLoss}, hitObjects_, landings);
  for (GameObject* other : hitObjects_) hits_.push_back({&system, other});
}

// A callback may switch either object off or add components, so the list is
// copied and each call checks again that both sides are still there.
void ParticleSimulation::deliver(const Hit& hit) const {
  const ParticleSystem* system = hit.system.get();
  if (!system || !system->isActiveAndEnabled()) return;
  std::vector<Handle<Component>> components;
  for (const auto& c : system->gameObject().components()) components.emplace_back(c.get());
  for (const Handle<Component>& h : components) {
    GameObject* other = hit.other.get();
    // Losing the system or the other object ends the whole delivery, while a component that is
    // gone or disabled is merely passed over.
    if (!other || !other->activeInHierarchy() || !hit.system) return;
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) c->OnParticleCollision(*other);
  }
}

void ParticleSimulation::add(ParticleSystem& system) {
  systems_.push_back(&system);
}

void ParticleSimulation::remove(ParticleSystem& system) {
  std::erase(systems_, &system);
}

int ParticleSimulation::particleCount() const {
  int count = 0;
  for (const ParticleSystem* system : systems_) count += system->particleCount();
  return count;
}

}  // namespace hc
