/*
 * Sorts each particle hit by the tag of what it struck and, for the floor in level 18, swaps two
 * markers through InteractionReach.
 */
#include "game/player/OilCheckOnFloor.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Preferences.h"
#include "game/player/InteractionReach.h"

namespace hc {

void OilCheckOnFloor::OnParticleCollision(GameObject& other) {
  world().log().write("OilDetected");
  if (other.compareTag("Floor")) {
    world().log().write("FloorCollisionDetected");
    if (Preferences::Instance(world()).Level() == 18) {
      // Later drops repeat the swap with the same result, so no record of the first one is kept.
      Deactivate(InteractionReach::get(InteractionReach::level18MagicEuraForOil));
      InteractionReach::activate(InteractionReach::level18PlayerHideMagicEura);
    }
  }
  if (other.compareTag("Neighbor")) world().log().write("EnemyDetected");
}

void OilCheckOnFloor::registerType(TypeRegistry& r) {
  r.add<OilCheckOnFloor>("OilCheckOnFloor");
}

}  // namespace hc
