/*
 * Registers a component that adds no behaviour of its own.
 */
#include "game/core/PlayNextScene.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void PlayNextScene::registerType(TypeRegistry& r) {
  r.add<PlayNextScene>("PlayNextScene");
}

}  // namespace hc
