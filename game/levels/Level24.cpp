/*
 * Registers level 24's script, handing registerAs its kitchen prop FryPan.
 */
#include "game/levels/Level24.h"

namespace hc {

void Level24_CutScene1::registerType(TypeRegistry& r) {
  registerAs(r, "Level24_CutScene1", "FryPan", &Level24_CutScene1::FryPan);
}

}  // namespace hc
