#include "game/player/PlayerTypes.h"

#include "game/core/TriggerReach.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {

void registerPlayerTypes(TypeRegistry& r) {
  SC_FPSController::registerType(r);
  PlayerInteractions::registerType(r);
  // The level-7 presence zone opens and closes the door reaction.
  TriggerReach::setLevel7DoorClosed = [](bool closed) {
    if (PlayerInteractions* hands = PlayerInteractions::instance.get())
      hands->IsLevel7DoorClosed = closed;
  };
}

}  // namespace hc
