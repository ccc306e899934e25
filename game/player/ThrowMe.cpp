#include "game/player/ThrowMe.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/ThrowEventCall.h"

namespace hc {

void ThrowMe::Start() {
  instance = this;
}

// Before any item has been held there is no hand object to ask.
void ThrowMe::Throw() {
  world().log().write("ThrowCalled");
  const PlayerInteractions* hands = PlayerInteractions::instance.get();
  GameObject* hand = hands ? hands->HandObject.get() : nullptr;
  if (!hand) return;
  if (auto* thrower = hand->GetComponent<ThrowEventCall>()) thrower->isSimpleThrow = true;
}

void ThrowMe::registerType(TypeRegistry& r) {
  r.add<ThrowMe>("ThrowMe").method("Throw", &ThrowMe::Throw);
}

}  // namespace hc
