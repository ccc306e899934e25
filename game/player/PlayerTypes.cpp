/*
 * Registers the player's component types and fills two TriggerReach callbacks, which let a trigger
 * change the hands' level-7 door flag and stop a bubble's growth.
 */
#include "game/player/PlayerTypes.h"

#include "game/core/TriggerReach.h"
#include "game/player/Firing.h"
#include "game/player/Footsteps.h"
#include "game/player/HeldItemBadge.h"
#include "game/player/IncreaseBubbleSize.h"
#include "game/player/OilCheckOnFloor.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"
#include "game/player/ThrowEventCall.h"
#include "game/player/ThrowMe.h"
#include "game/player/oilpour.h"

namespace hc {

void registerPlayerTypes(TypeRegistry& r) {
  SC_FPSController::registerType(r);
  PlayerInteractions::registerType(r);
  Footsteps::registerType(r);
  HeldItemBadge::registerType(r);
  // The level-7 presence zone opens and closes the door reaction.
  TriggerReach::setLevel7DoorClosed = [](bool closed) {
    // The instance is looked up when the callback runs, not when it is installed, so registration
    // needs no live player; with none, the call changes nothing.
    if (PlayerInteractions* hands = PlayerInteractions::instance.get())
      hands->IsLevel7DoorClosed = closed;
  };
  ThrowEventCall::registerType(r);
  ThrowMe::registerType(r);
  Firing::registerType(r);
  IncreaseBubbleSize::registerType(r);
  // A bubble that has caught the neighbour grows no more.
  TriggerReach::stopBubbleGrowth = [](GameObject& bubble) {
    // Only the growth component is disabled; an object without one is left as it is.
    if (auto* growth = bubble.GetComponent<IncreaseBubbleSize>()) growth->setEnabled(false);
  };
  oilpour::registerType(r);
  OilCheckOnFloor::registerType(r);
}

}  // namespace hc
