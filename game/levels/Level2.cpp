#include "game/levels/Level2.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level2_CutScene1::Update() {
  checkpointCounter(num, num1, [this] { sayDialogue(2); });
}

void Level2_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level2_CutScene1>("Level2_CutScene1")
      .field("num", &Level2_CutScene1::num)
      .readOnly("num1", &Level2_CutScene1::onceFlag);
}

}  // namespace hc
