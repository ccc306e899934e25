#include "game/player/PlayerTypes.h"

#include "game/player/SC_FPSController.h"

namespace hc {

void registerPlayerTypes(TypeRegistry& r) {
  SC_FPSController::registerType(r);
}

}  // namespace hc
