#include "game/player/ThrowMe.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/ThrowEventCall.h"

namespace hc {

void ThrowMe::Start() {
  instance = this;
}

// Before any item has been held there is no hand object to ask. With the
// hands empty there is nothing to throw: the throw control and the throw
// animation's release can both ask for one throw, and a second request
// left on the emptied hand object would throw the item the moment it is
// next taken.
void ThrowMe::Throw() {
  world().log().write("ThrowCalled");
  const PlayerInteractions* hands = PlayerInteractions::instance.get();
  GameObject* hand = hands && hands->HasObjectInHand ? hands->HandObject.get() : nullptr;
  if (!hand) return;
  if (auto* thrower = hand->GetComponent<ThrowEventCall>()) thrower->isSimpleThrow = true;
}

void ThrowMe::registerType(TypeRegistry& r) {
  r.add<ThrowMe>("ThrowMe").method("Throw", &ThrowMe::Throw);
}

}  // namespace hc
