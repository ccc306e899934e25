/*
 * Decides in Awake whether the object is kept or destroyed.
 */
#include "game/frontend/DontDestroyOnLoad.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void DontDestroyOnLoad::Awake() {
  world().log().write("Dont destroy : " + gameObject().name());
  // This test must come before kept_ is set, or the first carrier would destroy itself.
  if (created()) {
    world().destroy(gameObject());
    return;
  }
  world().keepAlive(gameObject());
  kept_ = &gameObject();
}

void DontDestroyOnLoad::registerType(TypeRegistry& r) {
  r.add<DontDestroyOnLoad>("DontDestroyOnLoad");
}

}  // namespace hc
