/*
 * Registers level 20's script by name through the shared registerAs.
 */
#include "game/levels/Level20.h"

namespace hc {

void Level20_CutScene1::registerType(TypeRegistry& r) {
  registerAs(r, "Level20_CutScene1");
}

}  // namespace hc
