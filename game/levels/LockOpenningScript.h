#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace hc {

class TypeRegistry;

// The lock of the letter-code locker (levels 12 and 24), on the trigger
// volume at the locker. Each time the player walks in while it is on, the
// hands reach for the lock, the level's code panel opens and the controls
// go, so the player cannot walk away while the code is entered. The open
// sequence of the level switches it off.
class LockOpenningScript : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<LockOpenningScript> instance;

  Handle<GameObject> PlayerThinhgs;
  Handle<GameObject> HandLock;
  Handle<GameObject> DoorLock;
  Handle<Animator> HandAnimator;

  void Start() override { instance = this; }
  void OnTriggerEnter(GameObject& other) override;

  std::int32_t entryFlag() const { return num; }

 private:
  void showCodePanel();

  std::int32_t num = 1;  // never changed: every entry runs in full
};

}  // namespace hc
