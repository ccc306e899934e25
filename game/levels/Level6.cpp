/*
 * Registers two independent types: the briefing script with its goal marker, and a trigger volume
 * with no fields.
 */
#include "game/levels/Level6.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level6_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level6_CutScene1>("Level6_CutScene1")
      .field("LevelCompleteMagicEura", &Level6_CutScene1::LevelCompleteMagicEura);
}

void Level6_Cutscene2On::registerType(TypeRegistry& r) {
  r.add<Level6_Cutscene2On>("Level6_Cutscene2On");
}

}  // namespace hc
