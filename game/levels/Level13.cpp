/*
 * Registers level 13's script through the registerAs it inherits.
 */
#include "game/levels/Level13.h"

namespace hc {

void Level13_CutScene1::registerType(TypeRegistry& r) {
  registerAs(r, "Level13_CutScene1");
}

}  // namespace hc
