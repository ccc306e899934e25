#pragma once

#include <functional>

namespace hc {

class GameObject;

// What a throw or a drop asks of the player's hands (PlayerInteractions):
// the hand object shown last, the throw control, and clearing the hands
// once the copy has left them. The look-at loop fills these in when it
// registers its type; unfilled, each step is left undone.
struct ThrowingHands {
  static inline std::function<GameObject*()> handObject;
  static inline std::function<void()> hideThrowControl;
  static inline std::function<void()> clearAfterThrow;  // PlayerInteractions.ThrowObject
  static inline std::function<void()> clearAfterDrop;   // PlayerInteractions.ThrowObjects

  static GameObject* held() { return handObject ? handObject() : nullptr; }
  static void call(const std::function<void()>& step) {
    if (step) step();
  }
};

}  // namespace hc
