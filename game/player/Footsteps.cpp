#include "game/player/Footsteps.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace hc {
namespace {
constexpr float kFeetProbe = 0.6f;  // metres: from a little above the feet to a little below

}  // namespace

void Footsteps::Start() {
  last_ = transform().position();
}

bool Footsteps::onGround() const {
  const auto* mover = GetComponent<CharacterController>();
  return !mover || mover->isGrounded();
}

const std::string& Footsteps::clipUnderFoot() const {
  const PhysicsWorld* physics = world().service<PhysicsWorld>();
  const glm::vec3 from = transform().position() + glm::vec3(0.0f, kFeetProbe * 0.5f, 0.0f);
  // The player's own layer is left out, so the ray meets the floor, not the capsule.
  const std::uint32_t floors = kDefaultRaycastLayers & ~Layers::mask(gameObject().layer());
  const auto hit =
      physics ? physics->Raycast(from, {0.0f, -1.0f, 0.0f}, kFeetProbe, floors) : std::nullopt;
  // A floor's look may sit on a child of the object that carries its collider.
  const MeshRenderer* floor =
      hit && hit->gameObject ? hit->gameObject->GetComponentInChildren<MeshRenderer>() : nullptr;
  return floor && floor->material == Material::Tiles ? tileClip : woodClip;
}

void Footsteps::Update() {
  const glm::vec3 now = transform().position();
  const glm::vec3 moved = now - last_;
  last_ = now;
  if (!onGround()) return;
  walked_ += glm::length(glm::vec3(moved.x, 0.0f, moved.z));
  if (walked_ < stepLength) return;
  walked_ = 0.0f;  // a teleport (a checkpoint, a respawn) is one step, not a burst
  if (AudioSource* feet = source.get()) {
    feet->setClip(clipUnderFoot());
    feet->Play();
  }
}

void Footsteps::registerType(TypeRegistry& r) {
  r.add<Footsteps>("Footsteps")
      .field("source", &Footsteps::source)
      .field("stepLength", &Footsteps::stepLength)
      .field("woodClip", &Footsteps::woodClip)
      .field("tileClip", &Footsteps::tileClip);
}

}  // namespace hc
