/*
 * Registers level 8's briefing script, with no fields of its own.
 */
#include "game/levels/Level8.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level8::registerType(TypeRegistry& r) {
  r.add<Level8>("Level8");
}

}  // namespace hc
