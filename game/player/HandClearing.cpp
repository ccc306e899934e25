#include "game/player/Firing.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"
#include "game/player/ThrowEventCall.h"

namespace hc {
namespace {

void unarm(const Handle<GameObject>& gun) {
  if (GameObject* hand = gun.get())
    if (auto* firing = hand->GetComponent<Firing>()) firing->isGunInHand = false;
}

// The water gun keeps its flag: it cannot fire while hidden, and taking it
// again sets it anyway.
void letGo(PlayerInteractions& hands, bool emptyHandsPose) {
  GameObject* held = hands.HandObject.get();
  hands.world().log().write("Last HandObject Was " + (held ? held->name() : std::string()));
  if (emptyHandsPose) hands.AppleIdlePoseFalse();
  Deactivate(hands.HandObject);
  unarm(hands.HandBubbleGun);
  unarm(hands.HandLaserGun);
  if (SC_FPSController* controller = SC_FPSController::instance.get())
    controller->isFryPanInHand = false;
  if (held)
    if (auto* thrower = held->GetComponent<ThrowEventCall>()) thrower->isSimpleThrow = false;
}

}  // namespace

void PlayerInteractions::ThrowObject() {
  if (!HasObjectInHand) return;
  letGo(*this, true);
  HasObjectInHand = false;
}

// Neither the pose nor HasObjectInHand: the new item is already on its way.
void PlayerInteractions::ThrowObjects() {
  if (!HasObjectInHand) return;
  letGo(*this, false);
}

}  // namespace hc
