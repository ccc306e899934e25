/*
 * Registers level 12's two scripts: the staging script through a shared registerAs that is given
 * its Fruits field, the briefing script field by field.
 */
#include "game/levels/Level12.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level12::registerType(TypeRegistry& r) {
  registerAs(r, "Level12", "Fruits", &Level12::Fruits);
}

void Level12_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level12_CutScene1>("Level12_CutScene1")
      .field("MedicineWithCup", &Level12_CutScene1::MedicineWithCup)
      .field("MagicEuraLight", &Level12_CutScene1::MagicEuraLight)
      .field("LevelCompleteMagic", &Level12_CutScene1::LevelCompleteMagic);
}

}  // namespace hc
