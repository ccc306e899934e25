#include "game/levels/LockerLevel.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "game/levels/LockOpenningScript.h"

namespace hc {

// The neighbour stays away until the lock opens.
void LockerLevel::Start() {
  registerInstance();
  hide(Player, Playerthings, Enemy);
  show(Cutscene1);
  openKitchenDoor();
  hide(Locker, kitchenProp());
  StartSequence(Cutscene1Off());
}

Sequence LockerLevel::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  show(Player, Playerthings);
  closeDoor(KitchenClosedRoomDoor, KitchenOpenRoomDoor2);
  hide(Cutscene1);
  show(Locker, kitchenProp());
}

// The open form first, as the level has it. The opening scene finds the
// door open: set, not heard.
void LockerLevel::openKitchenDoor() {
  show(KitchenOpenRoomDoor2);
  hide(KitchenClosedRoomDoor);
}

void LockerLevel::Update() {
  if (!readEntry(LevelUnlockInputField, Password)) return;
  show(PasswordComplete);
  acceptNextLetter();
}

std::array<std::int32_t*, 5> LockerLevel::letterFlags() {
  return {&letter1, &letter2, &letter3, &letter4, &letter5};
}

// A longer text (pasted, or two letters typed in one frame) or another case
// is not the code so far and waits until it is.
void LockerLevel::acceptNextLetter() {
  const std::array<std::int32_t*, 5> flags = letterFlags();
  const auto waiting = std::find_if(flags.begin(), flags.end(), [](auto* f) { return *f == 1; });
  if (waiting == flags.end()) return;  // the code is complete
  const std::size_t count = static_cast<std::size_t>(waiting - flags.begin()) + 1;
  if (Password == kCode.substr(0, count)) acceptLetters(count);
}

void LockerLevel::acceptLetters(std::size_t count) {
  if (count == 1) SetBool(HandAnimator, "UnlockLocker", false);
  const std::string letter(1, kCode[count - 1]);
  SetBool(HandAnimator, letter, true);
  SetBool(LockAnimator, letter, true);
  std::array<std::int32_t*, 5> flags = letterFlags();
  for (std::int32_t* flag : flags) *flag = 0;
  if (count == kCode.size()) return show(LevelUnlockInputFieldEnter);
  *flags[count] = 1;
  const std::array<const Handle<GameObject>*, 5> hints = {
      &PasswordHint1, &PasswordHint2, &PasswordHint3, &PasswordHint4, &PasswordHint5};
  show(*hints[count]);
}

void LockerLevel::OpenLock() {
  SetBool(HandAnimator, "OpenLock", true);
  SetBool(LockAnimator, "OpenLock", true);
  LockOpenningScript* lock = LockOpenningScript::instance.get();
  if (lock) lock->setEnabled(false);  // from now on it ignores the player
  show(PlayerThinhgs, Enemy);
  StartSequence(offHandObjects());
}

Sequence LockerLevel::offHandObjects() {
  co_await Wait(closing().seconds);
  soundDoorForm(KitchenClosedRoomDoor);
  openKitchenDoor();
  hide(LevelUnlockInputField);
  if (LockOpenningScript* lock = LockOpenningScript::instance.get()) {
    hide(lock->HandLock, lock->DoorLock);
    lock->setEnabled(false);
  }
  if (closing().darkensFirst) darkenHouse();
  hide(PasswordComplete);
  if (!closing().darkensFirst) darkenHouse();
}

void LockerLevel::darkenHouse() {
  if (!DirectionalLight) return;
  if (Light* light = DirectionalLight->GetComponent<Light>())
    light->color = {0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace hc
