#include "game/player/ThrowEventCall.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {
namespace {

const glm::vec3 kDropTurn{-90.0f, 0.0f, 0.0f};

void stopThrowKey() {
  if (SC_FPSController* controller = SC_FPSController::instance.get())
    controller->HandObjectThrow = false;
}

}  // namespace

void ThrowEventCall::Start() {
  instance = this;
}

// A throw first, so both requests in one frame make the thrown copy before
// the dropped one.
void ThrowEventCall::Update() {
  ObjectsToThrow = MainPrefabObject;
  if (isSimpleThrow && aimAtView()) throwAimed();
  if (isAutoThrow) drop();
}

bool ThrowEventCall::aimAtView() {
  const GameObject* camera = world().findWithTag("MainCamera");
  const PhysicsWorld* physics = world().service<PhysicsWorld>();
  if (!camera || !physics) return false;
  const Transform& view = camera->transform();
  std::optional<RaycastHit> seen = physics->Raycast(view.position(), view.forward(), kAimRange);
  if (!seen) return false;
  hit = *seen;
  return true;
}

// The force acts for one physics step, as a throw's push from the hand.
void ThrowEventCall::throwAimed() {
  if (GameObject* copy = copyAtHands()) {
    const glm::vec3 from = PrefabPositionToThrow->transform().position();
    const glm::vec3 towards = hit.point - from;
    if (auto* body = copy->GetComponent<Rigidbody>(); body && glm::length(towards) > 0.0f)
      body->AddForce(ThrowForce * glm::normalize(towards));
  }
  stopThrowKey();
  if (PlayerInteractions* hands = PlayerInteractions::instance.get()) {
    Deactivate(hands->ThrowButton);
    hands->ThrowObject();
  }
  isSimpleThrow = false;
}

void ThrowEventCall::drop() {
  if (GameObject* copy = copyAtHands()) {
    if (auto* body = copy->GetComponent<Rigidbody>()) body->setUseGravity(true);
    copy->transform().rotateLocal(eulerDegrees(kDropTurn));
  }
  stopThrowKey();
  if (PlayerInteractions* hands = PlayerInteractions::instance.get()) hands->ThrowObjects();
  isAutoThrow = false;
}

// A hand object without its placement or template lets the item go
// without a copy: the hands are emptied all the same. The placement's own
// sound is the item leaving the hands.
GameObject* ThrowEventCall::copyAtHands() {
  const GameObject* hands = PrefabPositionToThrow.get();
  if (!hands) {
    world().log().warning(gameObject().path() + ": ThrowEventCall has no PrefabPositionToThrow");
    return nullptr;
  }
  AudioSource::playOn(*hands);
  const Transform& at = hands->transform();
  return world().instantiate(ObjectsToThrow, at.position(), at.rotation());
}

void ThrowEventCall::registerType(TypeRegistry& r) {
  r.add<ThrowEventCall>("ThrowEventCall")
      .field("ThrowForce", &ThrowEventCall::ThrowForce)
      .field("MainPrefabObject", &ThrowEventCall::MainPrefabObject)
      .field("PrefabPositionToThrow", &ThrowEventCall::PrefabPositionToThrow)
      .field("isSimpleThrow", &ThrowEventCall::isSimpleThrow)
      .field("isAutoThrow", &ThrowEventCall::isAutoThrow);
}

}  // namespace hc
