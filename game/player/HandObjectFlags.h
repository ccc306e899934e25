#pragma once

#include <functional>

namespace hc {

class GameObject;

// What the look-at loop asks of the components on a hand object: the drop
// request of its ThrowEventCall (`isAutoThrow`) and the gun flag of its
// Firing (`isGunInHand`). Those components register after the loop and fill
// these in then; unfilled, or on a hand object without the component, the
// step is left undone.
struct HandObjectFlags {
  static inline std::function<void(GameObject& hand)> requestDrop;
  static inline std::function<void(GameObject& hand)> setGunInHand;

  static void drop(GameObject& hand) {
    if (requestDrop) requestDrop(hand);
  }
  static void armGun(GameObject& hand) {
    if (setGunInHand) setGunInHand(hand);
  }
};

}  // namespace hc
