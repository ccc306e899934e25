#include "game/neighbour/NeighbourTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerNeighbourTypes(TypeRegistry&) {}

}  // namespace hc
