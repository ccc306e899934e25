/*
 * Registers level 5's briefing script and exposes its goal object by name.
 */
#include "game/levels/Level5.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level5_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level5_CutScene1>("Level5_CutScene1")
      .field("Levelcomplete", &Level5_CutScene1::Levelcomplete);
}

}  // namespace hc
