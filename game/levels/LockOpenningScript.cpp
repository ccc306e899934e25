/*
 * Starts the code entry when the player enters the locker's trigger: the hands are animated, the
 * current level's code panel opens, and the player's controls and the door's lock give way to the
 * lock in the hand. LockerLevel reads the letters from that panel.
 */
#include "game/levels/LockOpenningScript.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Preferences.h"
#include "game/levels/Level12.h"
#include "game/levels/Level24.h"

namespace hc {

void LockOpenningScript::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  SetBool(HandAnimator, "UnlockLocker", true);
  showCodePanel();
  Deactivate(PlayerThinhgs);
  Activate(HandLock);
  Deactivate(DoorLock);
}

void LockOpenningScript::showCodePanel() {
  const std::int32_t level = Preferences::Instance(world()).Level();
  // A filled slot does not prove that its level is running, so the level number picks the panel.
  if (level == 12 && Level12::instance) Activate(Level12::instance->LevelUnlockInputField);
  if (level == 24 && Level24_CutScene1::instance)
    Activate(Level24_CutScene1::instance->LevelUnlockInputField);
}

void LockOpenningScript::registerType(TypeRegistry& r) {
  r.add<LockOpenningScript>("LockOpenningScript")
      .field("PlayerThinhgs", &LockOpenningScript::PlayerThinhgs)
      .field("HandLock", &LockOpenningScript::HandLock)
      .field("DoorLock", &LockOpenningScript::DoorLock)
      .field("HandAnimator", &LockOpenningScript::HandAnimator)
      .readOnly("num", &LockOpenningScript::entryFlag);
}

}  // namespace hc
