/*
 * Turns contacts with the trap into the effect of the current level. An entering object tagged
 * "Enemy" is dispatched by level number in reactToNeighbour, while another object can end the
 * game. Most effects reach the AI through NeighbourAi::instance, but a capture works on the object
 * that entered and keeps it in Enemy. Capture starts a timed chain: Update lifts the trap while
 * MoveUpward is set, stopMoveUpward ends the rise, and BackGiveComponentToEnemy restores what
 * Capture switched off.
 */
#include "game/neighbour/DetectEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Dialoges.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/TriggerReach.h"
#include "game/neighbour/NeighbourAi.h"

namespace hc {
namespace {

// Taking a pointer to member lets one null check on the instance serve each dialogue.
void showDialogue(void (Dialoges::*which)()) {
  if (Dialoges* talk = Dialoges::instance.get()) (talk->*which)();
}

void setNeighbourReach(float distance) {
  if (NeighbourAi* ai = NeighbourAi::instance.get()) ai->setReach(distance);
}

}  // namespace

std::int32_t DetectEnemy::level() const {
  return Preferences::Instance(world()).Level();
}

void DetectEnemy::OnTriggerEnter(GameObject& other) {
  const std::int32_t lvl = level();
  if (other.compareTag("Enemy")) {
    world().log().write("EnemyDetected");
    reactToNeighbour(other, lvl);
    return;
  }
  // In level 8, for example, a touch before the neighbour's visit ends the game, and one after it
  // is ignored because isTouchPlayer stays set.
  if (!isTouchPlayer && lvl != 1 && lvl != 4)
    if (GameManager* flow = GameManager::instance.get()) flow->GameOver();
}

void DetectEnemy::reactToNeighbour(GameObject& neighbour, std::int32_t lvl) {
  switch (lvl) {
    case 1:
    case 4:
    case 8:
    case 9:
      isTouchPlayer = true;
      // A reach of 2000 makes the next patrol step see the player from almost anywhere and turn to
      // a chase, which fear then directs to the flee point.
      setNeighbourReach(kFearReach);
      if (NeighbourAi* ai = NeighbourAi::instance.get()) Activate(ai->EnemyNewDestination);
      frighten();
      break;
    case 5:
      showGoal(TriggerReach::level5Levelcomplete, &Dialoges::Dialoge2On);
      break;
    case 6:
      Capture(neighbour);
      break;
    case 11:
      showGoal(TriggerReach::level11Levelcomplete, &Dialoges::Dialoge3On);
      break;
    case 15:
      isTouchPlayer = true;
      setNeighbourReach(kNearReach);
      TriggerReach::call(TriggerReach::level15OpenDoorsMain);
      frighten();
      break;
    case 17:
      isTouchPlayer = true;
      Activate(TriggerReach::get(TriggerReach::level17CheckPoints));
      setNeighbourReach(kNearReach);
      // Removing the trap's own object comes last, so no step here uses this component after the
      // request.
      world().destroy(gameObject());
      break;
    case 20:
      SetBool(Handle<Animator>(neighbour.GetComponent<Animator>()), "Falling", true);
      Capture(neighbour);
      break;
    default:
      break;
  }
}

// Level 1's trap also frightens a neighbour that was inside it already when
// the trap came into play, without showing the flee point.
void DetectEnemy::OnTriggerStay(GameObject& other) {
  if (!other.compareTag("Enemy")) return;
  world().log().write("EnemyDetected");
  if (level() != 1) return;
  // Stay events repeat while contact lasts, so these steps only write fixed values and may run any
  // number of times.
  isTouchPlayer = true;
  setNeighbourReach(kFearReach);
  frighten();
}

// Levels 5 and 11: the level's goal object shows, with a dialogue.
void DetectEnemy::showGoal(const TriggerReach::Object& goal, void (Dialoges::*dialogue)()) {
  isTouchPlayer = true;
  setNeighbourReach(kFearReach);
  Activate(TriggerReach::get(goal));
  showDialogue(dialogue);
}

void DetectEnemy::frighten() {
  if (NeighbourAi* ai = NeighbourAi::instance.get()) ai->isEnemyFeelFear = true;
}

void DetectEnemy::switchNeighbour(GameObject& neighbour, bool on) const {
  if (auto* ai = neighbour.GetComponent<NeighbourAi>()) ai->setEnabled(on);
  if (auto* agent = neighbour.GetComponent<NavMeshAgent>()) agent->setEnabled(on);
}

void DetectEnemy::switchOffSphere() const {
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->setEnabled(false);
}

// Parenting makes the neighbour follow each move of the trap. Its AI and agent go off so that
// neither steers it meanwhile, and its kinematic body no longer answers to forces. Without a
// "TransformEnemy" child it keeps the place where it was caught.
void DetectEnemy::Capture(GameObject& neighbour) {
  Enemy = &neighbour;
  neighbour.transform().setParent(&transform(), true);
  switchNeighbour(neighbour, false);
  if (auto* body = neighbour.GetComponent<Rigidbody>()) {
    body->setKinematic(true);
    body->setUseGravity(false);
  }
  if (GameObject* hold = gameObject().findChild("TransformEnemy"))
    neighbour.transform().setPosition(hold->transform().position());
  // Update moves the trap by writing its position, so physics must not drive the same body.
  if (auto* body = GetComponent<Rigidbody>()) body->setKinematic(true);
  if (TriggerReach::stopBubbleGrowth) TriggerReach::stopBubbleGrowth(gameObject());
  MoveUpward = true;
  StartSequence(stopMoveUpward());
}

void DetectEnemy::Update() {
  if (!MoveUpward) return;
  const float dt = static_cast<float>(world().time().deltaTime());
  // Scaling by the frame time makes the rise about 0.5 * 1.3 = 0.65 units at any frame rate.
  transform().setPosition(transform().position() + glm::vec3(0.0f, kRiseSpeed * dt, 0.0f));
  switchOffSphere();
}

Sequence DetectEnemy::stopMoveUpward() {
  co_await Wait(kRiseTime);
  // The release counts its 2 s from here, so it comes about 3.3 s after the capture.
  StartSequence(BackGiveComponentToEnemy());
  MoveUpward = false;
}

Sequence DetectEnemy::BackGiveComponentToEnemy() {
  co_await Wait(kFloatTime);
  // Only the renderer goes: the neighbour is still a child of this object, and the sound plays on
  // it.
  if (auto* look = GetComponent<MeshRenderer>()) look->setEnabled(false);
  AudioSource::playOn(gameObject());  // the bubble bursts
  GameObject* neighbour = Enemy.get();
  // The neighbour may have gone during the wait, in which case nothing is left to restore.
  if (!neighbour) co_return;
  auto* body = neighbour->GetComponent<Rigidbody>();
  if (body) body->setKinematic(false);
  if (level() == 6) Activate(TriggerReach::get(TriggerReach::level6LevelCompleteMagicEura));
  if (auto* ai = neighbour->GetComponent<NeighbourAi>()) ai->setReach(kReachAfterRelease);
  Handle<Animator> anim(neighbour->GetComponent<Animator>());
  SetBool(anim, "Falling", false);
  SetBool(anim, "run", true);
  switchNeighbour(*neighbour, true);
  if (body) body->setUseGravity(true);
  // num starts at 1 and drops to 0 here, so later releases by this component skip the dialogue.
  if (num == 1) {
    showDialogue(&Dialoges::Dialoge2On);
    num = 0;
  }
  switchOffSphere();
}

void DetectEnemy::registerType(TypeRegistry& r) {
  r.add<DetectEnemy>("DetectEnemy")
      .readOnly("MoveUpward", &DetectEnemy::moveUpward)
      .readOnly("Enemy", &DetectEnemy::enemy)
      .readOnly("isTouchPlayer", &DetectEnemy::touchPlayer)
      .readOnly("num", &DetectEnemy::dialogueOnce);
}

}  // namespace hc
