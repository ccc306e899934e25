#include "game/levels/TriggerReaches.h"

#include "game/core/TriggerReach.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level15.h"
#include "game/levels/Level2.h"
#include "game/levels/Level24.h"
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
  return [field]() -> std::int32_t* {
    Script* script = Script::instance.get();
    return script ? &(script->*field) : nullptr;
  };
}

// An object or component that the script in Script's `instance` slot names.
template <class Script, class T>
std::function<T*()> object(Handle<T> Script::*field) {
  return [field]() -> T* {
    Script* script = Script::instance.get();
    return script ? (script->*field).get() : nullptr;
  };
}

template <class Script>
InteractionReach::Operation operation(void (Script::*step)()) {
  return [step] {
    if (Script* script = Script::instance.get()) (script->*step)();
  };
}

}  // namespace

// One line per reach; a level whose script has not come yet keeps its reach
// unwired (levels 16 to 18 and 21 to 25).
void wireTriggerReaches() {
  TriggerReach::level2Num = counter<Level2_CutScene1>(&Level2_CutScene1::num);
  TriggerReach::level5Levelcomplete = object(&Level5_CutScene1::Levelcomplete);
  TriggerReach::level6LevelCompleteMagicEura = object(&Level6_CutScene1::LevelCompleteMagicEura);
  TriggerReach::level10Num = counter<Level10_CutScene1>(&Level10_CutScene1::num);
  TriggerReach::level10CutScene2 = operation(&Level10::CutScene2);
  TriggerReach::level11Levelcomplete = object(&Level11_CutScene1::Levelcomplete);
  TriggerReach::level15OpenDoorsMain = operation(&Level15_CutScene1::OpenDoorsMain);
}

// What the player's items, doors, switch and fire alarm set off; levels 17,
// 18, 19 and 23 are wired here as their scripts come.
void wireInteractionReaches() {
  InteractionReach::level3Levelcomplete = object(&Level3_CutScene1::levelcomplete);
  InteractionReach::level7LevelCompleteMagicEura =
      object(&Level7_CutScene1::LevelCompleteMagicEura);
  InteractionReach::level7SchoolBell = object(&Level7_CutScene1::SchoolBell);
  InteractionReach::level7EarthQuakke = operation(&Level7_CutScene1::EarthQuakke);
  InteractionReach::level10Kids = object(&Level10::Kids);
  InteractionReach::level12LevelCompleteMagicEura =
      object<Level12, GameObject>(&Level12::LevelCompleteMagicEura);
  InteractionReach::level12MagicEuraLight = object(&Level12_CutScene1::MagicEuraLight);
  InteractionReach::level24LevelCompleteMagicEura =
      object<Level24_CutScene1, GameObject>(&Level24_CutScene1::LevelCompleteMagicEura);
}

}  // namespace hc
