/*
 * Registers level 3's briefing script and exposes its goal object by name.
 */
#include "game/levels/Level3.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level3_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level3_CutScene1>("Level3_CutScene1")
      .field("levelcomplete", &Level3_CutScene1::levelcomplete);
}

}  // namespace hc
