/*
 * Puts the level scripts and the trigger components that belong to particular levels into the type
 * registry, then connects the shared triggers and the player's interactions to those scripts. Each
 * class supplies its own name and fields through its registerType, so a new one needs an include
 * and a line here. The wiring comes last and is separate from the registry, which it never
 * receives.
 */
#include "game/levels/LevelsTypes.h"

#include "game/levels/CheckPlayerInMagicEura.h"
#include "game/levels/Level1.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level15.h"
#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level18.h"
#include "game/levels/Level19.h"
#include "game/levels/Level2.h"
#include "game/levels/Level20.h"
#include "game/levels/Level21.h"
#include "game/levels/Level22.h"
#include "game/levels/Level23.h"
#include "game/levels/Level24.h"
#include "game/levels/Level25.h"
#include "game/levels/Level3.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level7.h"
#include "game/levels/Level8.h"
#include "game/levels/Level9.h"
#include "game/levels/LockOpenningScript.h"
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
  Level10::registerType(r);
  // Where a level has two script classes, as here, they are separate types and each needs its own
  // line.
  Level10_CutScene1::registerType(r);
  Level11::registerType(r);
  Level11_CutScene1::registerType(r);
  Level12::registerType(r);
  Level12_CutScene1::registerType(r);
  LockOpenningScript::registerType(r);
  CheckPlayerInMagicEura::registerType(r);
  Level13_CutScene1::registerType(r);
  Level15_CutScene1::registerType(r);
  Level20_CutScene1::registerType(r);
  Level24_CutScene1::registerType(r);
  Level16::registerType(r);
  Level17::registerType(r);
  Level18_CutScene1::registerType(r);
  Level18_Cutscene2On::registerType(r);
  Level19_CutScene1::registerType(r);
  Level19_TriggerEnterPowder::registerType(r);
  Level21::registerType(r);
  Level22::registerType(r);
  Level23::registerType(r);
  Level25::registerType(r);
  // These two calls only store functions. Each function looks its script up when it is called, so
  // no level has to be loaded yet.
  wireTriggerReaches();
  wireInteractionReaches();
}

}  // namespace hc
