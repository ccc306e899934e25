/*
 * Gives level scripts their shared tools: camera scenes, doors, dialogues, delayed actions,
 * neighbour control and the checkpoint rule. Much of it goes through shared instances such as
 * GameManager or NeighbourAi, and a missing one turns the call into a no-op. A camera scene is a
 * pair: startCameraScene hides the listed objects and starts the closing sequence, which may call
 * endCameraScene to undo it.
 */
#include "game/levels/LevelScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "game/core/Dialoges.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {
namespace {

// The action is taken by value because the coroutine outlives the call to after; a reference would
// dangle by the time the wait ends.
Sequence waitThen(double seconds, std::function<void()> action) {
  co_await Wait(seconds);
  action();
}

void setReach(NeighbourAi* neighbour, float distance) {
  if (neighbour) neighbour->setReach(distance);
}

}  // namespace

std::int32_t LevelScript::currentLevel() const {
  return Preferences::Instance(world()).Level();
}

void LevelScript::completeLevel() {
  if (GameManager* flow = GameManager::instance.get()) flow->LevelComplete();
}

void LevelScript::loseLevel() {
  if (GameManager* flow = GameManager::instance.get()) flow->GameOver();
}

void LevelScript::sayDialogue(int which) {
  Dialoges* dialogues = Dialoges::instance.get();
  // Checked before the number, so without a Dialoges instance a wrong number is not logged either.
  if (!dialogues) return;
  switch (which) {
    case 1:
      return dialogues->Dialoge1On();
    case 2:
      return dialogues->Dialoge2On();
    case 3:
      return dialogues->Dialoge3On();
    case 4:
      return dialogues->Dialoge4On();
    default:
      world().log().warning(gameObject().path() + ": there is no dialogue " +
                            std::to_string(which) + " (1 to 4)");
  }
}

void LevelScript::after(double seconds, std::function<void()> action) {
  StartSequence(waitThen(seconds, std::move(action)));
}

// Climbs parent by parent to the topmost object, which is this script's own object when it has no
// parent. levelObject and setActive search from there.
GameObject& LevelScript::levelGroup() const {
  GameObject* group = &gameObject();
  while (group->parent()) group = group->parent();
  return *group;
}

GameObject* LevelScript::levelObject(std::string_view name) const {
  return levelGroup().findChild(name);
}

void LevelScript::setActive(std::string_view name, bool active) {
  if (GameObject* object = levelObject(name)) return object->SetActive(active);
  world().log().warning(gameObject().path() + ": level " + levelGroup().name() +
                        " has no object \"" + std::string(name) + "\"");
}

void LevelScript::openDoor(const Handle<GameObject>& closed, const Handle<GameObject>& open) {
  swapDoor(closed, open);
}

void LevelScript::closeDoor(const Handle<GameObject>& closed, const Handle<GameObject>& open) {
  // Callers pass closed and open in the same order as for openDoor; the swap happens here.
  swapDoor(open, closed);
}

void LevelScript::swapDoor(const Handle<GameObject>& going, const Handle<GameObject>& coming) {
  // The sound has to come before hide, since soundDoorForm skips a form that is no longer active.
  // A door already in the wanted state therefore swaps silently.
  soundDoorForm(going);
  hide(going);
  show(coming);
}

void LevelScript::soundDoorForm(const Handle<GameObject>& going) {
  if (const GameObject* form = going.get(); form && form->activeInHierarchy())
    AudioSource::playOn(*form);
}

void LevelScript::startCameraScene(std::initializer_list<ObjectRef> leaving,
                                   const Handle<GameObject>& scene, Sequence closing) {
  for (const Handle<GameObject>& object : leaving) Deactivate(object);
  Activate(scene);
  StartSequence(std::move(closing));
}

void LevelScript::endCameraScene(std::initializer_list<ObjectRef> returning,
                                 const Handle<GameObject>& scene) {
  for (const Handle<GameObject>& object : returning) Activate(object);
  Deactivate(scene);
}

void LevelScript::moveTo(const Handle<GameObject>& object, const Handle<GameObject>& marker) {
  // Copies the position only and leaves the rotation alone; nothing moves unless both handles are
  // set.
  if (object && marker) object->transform().setPosition(marker->transform().position());
}

void LevelScript::setNeighbourReach(float distance) {
  setReach(NeighbourAi::instance.get(), distance);
}

void LevelScript::setNeighbourReach(const Handle<GameObject>& neighbour, float distance) {
  if (neighbour) setReach(neighbour->GetComponent<NeighbourAi>(), distance);
}

void LevelScript::frightenNeighbour() {
  if (NeighbourAi* neighbour = NeighbourAi::instance.get()) neighbour->isEnemyFeelFear = true;
}

// True means the panel is active, not that text was filled in: without an InputField below it,
// text keeps the caller's value.
bool LevelScript::readEntry(const Handle<GameObject>& panel, std::string& text) const {
  if (!IsActiveInScene(panel)) return false;
  if (const InputField* field = panel->GetComponentInChildren<InputField>()) text = field->text;
  return true;
}

// The held object and the pose belong to different components, so each is reset even when the
// other is missing.
void LevelScript::emptyPlayerHands() {
  if (PlayerInteractions* hands = PlayerInteractions::instance.get()) Deactivate(hands->HandObject);
  if (SC_FPSController* controller = SC_FPSController::instance.get())
    controller->NoItemPose = true;
}

// Uses num1 as a one-shot flag: it must start at 1, and the first call with num at or past the
// goal sets it to 0 and returns true. Later calls return false.
bool LevelScript::firstTimeAtCheckpointGoal(std::int32_t num, std::int32_t& num1) {
  if (num < kCheckpointGoal || num1 != 1) return false;
  num1 = 0;
  return true;
}

void LevelScript::checkpointCounter(std::int32_t num, std::int32_t& num1,
                                    const std::function<void()>& firstTime) {
  if (num < kCheckpointGoal) return;
  // The flag is tested first, so it is used up even when firstTime is empty.
  if (firstTimeAtCheckpointGoal(num, num1) && firstTime) firstTime();
  // Outside the one-shot test, so the reach is set again on each call at or past the goal.
  setNeighbourReach(kReachAfterCheckpoints);
}

}  // namespace hc
