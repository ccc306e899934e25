#pragma once

#include "game/levels/LockerLevel.h"

namespace hc {

class TypeRegistry;

// Level 24's staging script: level 12's kitchen opening and letter-code
// locker with the frying pan as the kitchen prop; the lock opens 3 seconds
// after the enter button, the house going dark before the code's
// PasswordComplete goes. The level has no briefing.
class Level24_CutScene1 : public LevelScriptOf<Level24_CutScene1, LockerLevel> {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kLockOpening = 3.0;

  Handle<GameObject> FryPan;

 private:
  Closing closing() const override { return {kLockOpening, true}; }
  const Handle<GameObject>& kitchenProp() const override { return FryPan; }
};

}  // namespace hc
