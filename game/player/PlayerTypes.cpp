#include "game/player/PlayerTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerPlayerTypes(TypeRegistry&) {}

}  // namespace hc
