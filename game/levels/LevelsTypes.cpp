#include "game/levels/LevelsTypes.h"

namespace hc {

void registerLevelsTypes(TypeRegistry&) {
  // One line per level script: `Level2_CutScene1::registerType(r);`.
}

}  // namespace hc
