/*
 * Passes the neighbour's comings and goings to the level-7 door hook: false on entry, true on
 * exit. One helper filters by tag and skips a hook that is not set.
 */
#include "game/neighbour/DetectEnemy1.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/TriggerReach.h"

namespace hc {
namespace {

void setDoorClosed(const GameObject& other, bool closed) {
  if (other.compareTag("Enemy") && TriggerReach::setLevel7DoorClosed)
    TriggerReach::setLevel7DoorClosed(closed);
}

}  // namespace

void DetectEnemy1::OnTriggerEnter(GameObject& other) {
  setDoorClosed(other, false);
}

void DetectEnemy1::OnTriggerExit(GameObject& other) {
  setDoorClosed(other, true);
}

void DetectEnemy1::registerType(TypeRegistry& r) {
  r.add<DetectEnemy1>("DetectEnemy1");
}

}  // namespace hc
