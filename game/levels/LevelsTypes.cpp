#include "game/levels/LevelsTypes.h"

#include "game/levels/Level1.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level7.h"
#include "game/levels/Level8.h"
#include "game/levels/Level9.h"
#include "game/levels/TriggerReaches.h"

namespace hc {

void registerLevelsTypes(TypeRegistry& r) {
  Level1_Cutscene1::registerType(r);
  Level2_CutScene1::registerType(r);
  Level3_CutScene1::registerType(r);
  Level4_CutScene1::registerType(r);
  Level5_CutScene1::registerType(r);
  Level6_CutScene1::registerType(r);
  Level6_Cutscene2On::registerType(r);
  Level7_CutScene1::registerType(r);
  Level8::registerType(r);
  Level9::registerType(r);
  Level9_CutScene1::registerType(r);
  wireTriggerReaches();
  wireInteractionReaches();
}

}  // namespace hc
