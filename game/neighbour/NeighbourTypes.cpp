#include "game/neighbour/NeighbourTypes.h"

#include "game/neighbour/NeighbourAi.h"
#include "game/neighbour/PlayerFollower.h"

namespace hc {

void registerNeighbourTypes(TypeRegistry& r) {
  NeighbourAi::registerType(r);
  PlayerFollower::registerType(r);
}

}  // namespace hc
