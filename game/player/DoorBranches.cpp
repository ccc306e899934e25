// The fixed objects the look-at loop uses: the doors, the television switch
// and the fire alarm. They stay where they are; only the alarm disables
// itself, by losing its tag.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/player/InteractionTable.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {
namespace {

// At these levels a plain door leaves the held item in the hands.
constexpr std::int32_t kLevelsKeepingItemAtDoors[] = {2, 4, 5, 7, 12, 13, 20, 24};
// The neighbour hears the level-7 door from close by only...
constexpr float kLevel7DoorReach = 2.0f;
// ...and the fire alarm from anywhere.
constexpr float kFireAlarmReach = 2000.0f;

bool keepsItemAtDoors(std::int32_t level) {
  for (std::int32_t keeping : kLevelsKeepingItemAtDoors)
    if (keeping == level) return true;
  return false;
}

void animate(GameObject& target, std::string_view parameter) {
  if (Animator* animator = target.GetComponent<Animator>()) animator->SetBool(parameter, true);
}

}  // namespace

void PlayerInteractions::openDoor(GameObject& door) {
  AudioSource::playOn(door);
  animate(door, "OpenDoor");
}

void PlayerInteractions::emptyHandsPose() {
  if (SC_FPSController* controller = SC_FPSController::instance.get())
    controller->NoItemPose = true;
}

// Opens only while the last key taken was the white one; the key goes.
void PlayerInteractions::useKeyDoor(GameObject& target, const Interaction&) {
  if (!IsWhiteKeyinHand) {
    log("FindTheRightKeyFirst");
    return;
  }
  log("DoorOpenning");
  Deactivate(HandObject);
  emptyHandsPose();
  showPrompt(false);
  showThrowControl();
  openDoor(target);
  sayDialogueTwo();
}

void PlayerInteractions::useSwitch(GameObject& target, const Interaction&) {
  log("SwitchOff");
  showPrompt(false);
  showThrowControl();
  if (AudioSource* television = TVSound.get()) television->Stop();
  InteractionReach::activate(InteractionReach::level17FryPan);
  animate(target, "SwitchOff");
}

void PlayerInteractions::useSimpleDoor(GameObject& target, const Interaction&) {
  log("DoorOpenning");
  openDoor(target);
  const std::int32_t level = currentLevel();
  if (!keepsItemAtDoors(level)) {
    Deactivate(HandObject);
    emptyHandsPose();
  }
  if (level == 7 && IsLevel7DoorClosed) {
    log("Level7CutSceneOn");
    setNeighbourReach(kLevel7DoorReach);
    IsLevel7DoorClosed = false;
  }
}

// The hands take the empty pose while the hand object stays shown.
void PlayerInteractions::useStoreRoomDoor(GameObject& target, const Interaction&) {
  log("DoorOpenning");
  emptyHandsPose();
  openDoor(target);
  if (currentLevel() == 10 && IsLevel10DoorClosed) {
    log("Level10KidsOn");
    InteractionReach::activate(InteractionReach::level10Kids);
    IsLevel10DoorClosed = false;
  }
}

void PlayerInteractions::useLowerDoor(GameObject& target, const Interaction&) {
  log("DoorOpenning");
  emptyHandsPose();
  openDoor(target);
  InteractionReach::activate(InteractionReach::level23OffMeshLink);
  InteractionReach::activate(InteractionReach::level23MagicEura);
}

// Usable once: untagged, the ray sees it as any other object from the next
// frame on.
void PlayerInteractions::useFireAlarm(GameObject& target, const Interaction&) {
  log("FireAlaramDoing");
  AudioSource::playOn(target);
  removeMinimapIcon(target);
  target.setTag("Untagged");
  if (currentLevel() != 7) return;
  sayDialogueTwo();
  InteractionReach::activate(InteractionReach::level7LevelCompleteMagicEura);
  InteractionReach::play(InteractionReach::level7SchoolBell);
  InteractionReach::call(InteractionReach::level7EarthQuakke);
  setNeighbourReach(kFireAlarmReach);
}

}  // namespace hc
