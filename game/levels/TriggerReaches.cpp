#include "game/levels/TriggerReaches.h"

#include "game/core/TriggerReach.h"
#include "game/levels/Level2.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"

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

template <class Script>
TriggerReach::Object object(Handle<GameObject> Script::*field) {
  return [field]() -> GameObject* {
    Script* script = Script::instance.get();
    return script ? (script->*field).get() : nullptr;
  };
}

}  // namespace

// One line per reach; a level whose script has not come yet keeps its reach
// unwired (levels 10, 11, 15 to 18 and 21 to 25).
void wireTriggerReaches() {
  TriggerReach::level2Num = counter(&Level2_CutScene1::num);
  TriggerReach::level5Levelcomplete = object(&Level5_CutScene1::Levelcomplete);
  TriggerReach::level6LevelCompleteMagicEura = object(&Level6_CutScene1::LevelCompleteMagicEura);
}

}  // namespace hc
