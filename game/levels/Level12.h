#pragma once

#include "game/levels/BriefingScript.h"
#include "game/levels/LockerLevel.h"

namespace hc {

class TypeRegistry;

// Level 12's staging script: the kitchen opening and the letter-code locker
// (LockerLevel) with the fruit as the kitchen prop; the lock opens 5 seconds
// after the enter button, and the house goes dark.
class Level12 : public LevelScriptOf<Level12, LockerLevel> {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kLockOpening = 5.0;

  Handle<GameObject> Fruits;

 private:
  Closing closing() const override { return {kLockOpening, false}; }
  const Handle<GameObject>& kitchenProp() const override { return Fruits; }
};

// Level 12's briefing script, holding the medicine's goal markers: taking
// the medicine shows `MagicEuraLight`, and reaching it (CheckPlayerInMagicEura)
// shows `LevelCompleteMagic`.
class Level12_CutScene1 : public BriefingScriptOf<Level12_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> MedicineWithCup;  // no step switches it
  Handle<GameObject> MagicEuraLight;
  Handle<GameObject> LevelCompleteMagic;
};

}  // namespace hc
