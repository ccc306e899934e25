/*
 * Calls GameOver when the player touches this object, with trigger and solid contacts sharing one
 * check; other objects are ignored.
 */
#include "game/neighbour/CameraRaysDetected.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameManager.h"

namespace hc {
namespace {

void loseIfPlayer(const GameObject& other) {
  if (!other.compareTag("Player")) return;
  // Without a GameManager the touch has no effect.
  if (GameManager* flow = GameManager::instance.get()) flow->GameOver();
}

}  // namespace

void CameraRaysDetected::OnTriggerEnter(GameObject& other) {
  loseIfPlayer(other);
}

void CameraRaysDetected::OnCollisionEnter(GameObject& other) {
  loseIfPlayer(other);
}

void CameraRaysDetected::registerType(TypeRegistry& r) {
  r.add<CameraRaysDetected>("CameraRaysDetected");
}

}  // namespace hc
