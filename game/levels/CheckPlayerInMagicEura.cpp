/*
 * Handles the player's arrival at the trigger: on level 12 it swaps the held medicine for the
 * placed one and updates the hands, the goal marker, the neighbour and the dialogue. It reaches
 * those scripts through their static instance handles.
 */
#include "game/levels/CheckPlayerInMagicEura.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Dialoges.h"
#include "game/core/Preferences.h"
#include "game/levels/Level12.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {

void CheckPlayerInMagicEura::OnTriggerEnter(GameObject& other) {
  // Other objects return before the switch-off below, so they do not use the trigger up.
  if (!other.compareTag("Player")) return;
  if (Preferences::Instance(world()).Level() == 12) handOverMedicine();
  gameObject().SetActive(false);
}

// Each script is looked up and tested separately, so a missing one skips its own step and the rest
// still happen.
void CheckPlayerInMagicEura::handOverMedicine() {
  Activate(MedicineForLevel14);
  if (PlayerInteractions* player = PlayerInteractions::instance.get())
    Deactivate(player->HandObject);
  if (SC_FPSController* hands = SC_FPSController::instance.get()) hands->NoItemPose = true;
  if (Level12_CutScene1* level = Level12_CutScene1::instance.get())
    Activate(level->LevelCompleteMagic);
  if (NeighbourAi* neighbour = NeighbourAi::instance.get())
    neighbour->setReach(kReachAfterMedicine);
  if (Dialoges* dialogues = Dialoges::instance.get()) dialogues->Dialoge3On();
}

void CheckPlayerInMagicEura::registerType(TypeRegistry& r) {
  r.add<CheckPlayerInMagicEura>("CheckPlayerInMagicEura")
      .field("CameraLockTextBox", &CheckPlayerInMagicEura::CameraLockTextBox)
      .field("MedicineForLevel14", &CheckPlayerInMagicEura::MedicineForLevel14)
      .readOnly("num", &CheckPlayerInMagicEura::entryFlag);
}

}  // namespace hc
