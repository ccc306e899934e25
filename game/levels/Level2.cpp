/*
 * Registers level 2's script by name through the shared registerAs.
 */
#include "game/levels/Level2.h"

namespace hc {

void Level2_CutScene1::registerType(TypeRegistry& r) {
  registerAs(r, "Level2_CutScene1");
}

}  // namespace hc
