/*
 * Registers level 4's briefing script, with no fields of its own.
 */
#include "game/levels/Level4.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level4_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level4_CutScene1>("Level4_CutScene1");
}

}  // namespace hc
