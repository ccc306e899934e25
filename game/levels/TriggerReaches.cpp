/*
 * Fills the static hooks of TriggerReach and InteractionReach, through which shared triggers and
 * player actions get at one level's script without including its header. Three small factories
 * build the hooks: one gives a pointer to a counter, one gives an object the script refers to, and
 * one runs a step of the script. All of them go through the script class's `instance` slot at call
 * time. None checks the current level; that is left to the caller.
 */
#include "game/levels/TriggerReaches.h"

#include "game/core/TriggerReach.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level15.h"
#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level18.h"
#include "game/levels/Level19.h"
#include "game/levels/Level2.h"
#include "game/levels/Level21.h"
#include "game/levels/Level22.h"
#include "game/levels/Level23.h"
#include "game/levels/Level24.h"
#include "game/levels/Level25.h"
#include "game/levels/Level3.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level7.h"
#include "game/player/InteractionReach.h"

namespace hc {
namespace {

// A field of the script in Script's `instance` slot; nothing while it is empty.
template <class Script>
TriggerReach::Counter counter(std::int32_t Script::*field) {
  // Only the member pointer is captured, so a script registered later is found too. The result
  // points into the script itself: a caller can change the count through it, but must test it for
  // null and not keep it beyond the script's life.
  return [field]() -> std::int32_t* {
    Script* script = Script::instance.get();
    return script ? &(script->*field) : nullptr;
  };
}

// An object or component that the script in Script's `instance` slot names.
template <class Script, class T>
std::function<T*()> object(Handle<T> Script::*field) {
  // Null can mean two things here: no script in the slot, or a script whose field refers to
  // nothing.
  return [field]() -> T* {
    Script* script = Script::instance.get();
    return script ? (script->*field).get() : nullptr;
  };
}

// A step of the script in Script's `instance` slot. With the slot empty the call does nothing, and
// the caller is not told.
template <class Script>
InteractionReach::Operation operation(void (Script::*step)()) {
  return [step] {
    if (Script* script = Script::instance.get()) (script->*step)();
  };
}

}  // namespace

// One line per reach.
void wireTriggerReaches() {
  TriggerReach::level2Num = counter<Level2_CutScene1>(&Level2_CutScene1::num);
  TriggerReach::level5Levelcomplete = object(&Level5_CutScene1::Levelcomplete);
  TriggerReach::level6LevelCompleteMagicEura = object(&Level6_CutScene1::LevelCompleteMagicEura);
  TriggerReach::level10Num = counter<Level10_CutScene1>(&Level10_CutScene1::num);
  TriggerReach::level10CutScene2 = operation(&Level10::CutScene2);
  TriggerReach::level11Levelcomplete = object(&Level11_CutScene1::Levelcomplete);
  TriggerReach::level15OpenDoorsMain = operation(&Level15_CutScene1::OpenDoorsMain);
  TriggerReach::level16Num = counter(&Level16::num);
  TriggerReach::level17Num = counter(&Level17::num);
  TriggerReach::level17CutScene2 = operation(&Level17::CutScene2);
  TriggerReach::level17CheckPoints = object(&Level17::CheckPoints);
  TriggerReach::level18Num = counter(&Level18_CutScene1::num);
  // `num` is declared in the base UpperRoomsLevel<Level21>, so the plain member pointer has the
  // base's type. Naming Level21 converts it and keeps the lookup on the level's own class.
  TriggerReach::level21Num = counter<Level21>(&Level21::num);
  TriggerReach::level22Num = counter<Level22>(&Level22::num);
  TriggerReach::level23CutScene3 = operation(&Level23::CutScene3);
  TriggerReach::level25CountTrigger = operation(&Level25::CountTrigger);
}

// What the player's items, doors, switch, fire alarm and oil set off.
void wireInteractionReaches() {
  InteractionReach::level3Levelcomplete = object(&Level3_CutScene1::levelcomplete);
  InteractionReach::level7LevelCompleteMagicEura =
      object(&Level7_CutScene1::LevelCompleteMagicEura);
  InteractionReach::level7SchoolBell = object(&Level7_CutScene1::SchoolBell);
  InteractionReach::level7EarthQuakke = operation(&Level7_CutScene1::EarthQuakke);
  InteractionReach::level10Kids = object(&Level10::Kids);
  // The field belongs to LockerLevel, which has no `instance` slot, so deduction would pick a
  // class that cannot be looked up. Both template arguments are given because the conversion to a
  // Level12 member pointer is not made while T is still being deduced.
  InteractionReach::level12LevelCompleteMagicEura =
      object<Level12, GameObject>(&Level12::LevelCompleteMagicEura);
  InteractionReach::level12MagicEuraLight = object(&Level12_CutScene1::MagicEuraLight);
  InteractionReach::level24LevelCompleteMagicEura =
      object<Level24_CutScene1, GameObject>(&Level24_CutScene1::LevelCompleteMagicEura);
  InteractionReach::level17FryPan = object(&Level17::FryPan);
  InteractionReach::level18MagicEuraForOil = object(&Level18_CutScene1::MagicEuraForOil);
  InteractionReach::level19MagicEuraForPowder = object(&Level19_CutScene1::MagicEuraForPowder);
  InteractionReach::level23OffMeshLink = object(&Level23::OffMeshLink);
  InteractionReach::level23MagicEura = object(&Level23::MagicEura);
  InteractionReach::level18PlayerHideMagicEura = object(&Level18_CutScene1::PlayerHideMagicEura);
}

}  // namespace hc
