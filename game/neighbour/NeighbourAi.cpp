/*
 * Steps the neighbour's state machine once per frame. Awake finds the components and the player,
 * Start resets the timers, and Update runs the step that matches enemyState. Patrolll and Chasee
 * hand over to each other by the distance to the player, while the catch comes from the trigger
 * events. Those activate AttackCamera, and Update in turn fires the level's attack animation while
 * that camera is active. Fear is set from outside through isEnemyFeelFear and replaces the player
 * with EnemyNewDestination as the goal.
 */
#include "game/neighbour/NeighbourAi.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"

namespace hc {
namespace {

constexpr double kCatchToGameOver = 5.0;
constexpr float kAttackTurnFraction = 0.1f;

// The attack animation of each level (level N at index N - 1).
constexpr std::array<const char*, 25> kAttackOfLevel{
    "Attack",  "Attack1", "Attack2", "Attack1", "Attack", "Attack2", "Attack1",
    "Attack2", "Attack",  "Attack1", "Attack2", "Attack", "Attack2", "Attack",
    "Attack1", "Attack",  "Attack2", "Attack1", "Attack", "Attack2", "Attack1",
    "Attack",  "Attack2", "Attack1", "Attack"};

// The comparison is exact, so the slightest velocity counts as moving; a missing agent counts as
// standing.
bool moving(const NavMeshAgent* agent) {
  return agent && agent->velocity() != glm::vec3(0.0f);
}

}  // namespace

// The player is looked up only here, so one that joins the scene later is not noticed.
void NeighbourAi::Awake() {
  instance = this;
  anim = GetComponent<Animator>();
  navAgent = GetComponent<NavMeshAgent>();
  Target = world().findWithTag("Player");
}

// Both timers start full, so the first step does not wait: with 15 s set, a first frame of 0.02 s
// gives 15.02 > 15 and a destination is picked at once. A state set in the scene file is
// overwritten with PATROL.
void NeighbourAi::Start() {
  enemyState = NeighbourAii::PATROL;
  patrol_Timer = patrol_for_this_time;
  attack_Timer = wait_before_attack;
  current_Chase_Distance = chase_Distance;
}

void NeighbourAi::Update() {
  showFright();
  // These are separate tests, not an else chain, so a patrol that spots the player already chases
  // in the same frame. Attack comes after the chase test, so its return to CHASE takes effect on
  // the next frame.
  if (enemyState == NeighbourAii::PATROL) Patrolll();
  if (enemyState == NeighbourAii::CHASE) {
    world().log().write("AgainChasing");
    Chasee();
  }
  if (enemyState == NeighbourAii::ATTACK && IsEnemy) Attack();
  if (IsActiveInScene(AttackCamera)) fireAttackOfLevel();
}

// Without a player in the scene nothing is ever near enough to chase.
float NeighbourAi::distanceToTarget() const {
  const GameObject* player = Target.get();
  if (!player) return std::numeric_limits<float>::infinity();
  return glm::distance(transform().position(), player->transform().position());
}

void NeighbourAi::headFor(const Handle<GameObject>& goal) {
  NavMeshAgent* agent = navAgent.get();
  if (const GameObject* g = goal.get(); agent && g)
    agent->SetDestination(g->transform().position());
}

void NeighbourAi::Patrolll() {
  Deactivate(OffmeshLinks);
  NavMeshAgent* agent = navAgent.get();
  if (agent) {
    agent->isStopped = false;
    agent->speed = walkSpeed;
  }
  patrol_Timer += world().time().deltaTime();
  if (patrol_Timer > patrol_for_this_time) {
    // For a frightened neighbour this call sets CHASE instead of picking a random point, and
    // Update goes on to Chasee in this frame.
    SetNewRandomDestination();
    patrol_Timer = 0.0f;
  }
  if (moving(agent))
    SetBool(anim, isEnemyFeelFear ? "run" : "walk", true);
  else
    SetBool(anim, "walk", false);
  if (distanceToTarget() <= chase_Distance) {
    SetBool(anim, "walk", false);
    enemyState = NeighbourAii::CHASE;
    soundTheAlert();
  }
}

void NeighbourAi::Chasee() {
  Activate(OffmeshLinks);
  NavMeshAgent* agent = navAgent.get();
  if (agent) {
    agent->isStopped = false;
    agent->speed = runSpeed;
  }
  // The goal is sent again each frame because the player moves.
  headFor(isEnemyFeelFear ? EnemyNewDestination : Target);
  if (moving(agent)) {
    world().log().write("chase");
    SetBool(anim, "run", true);
  } else {
    SetBool(anim, "run", false);
  }
  // Close in: the catch is the trigger volume's, not a decision of this step.
  const float d = distanceToTarget();
  // The first test matters only when chase_Distance has been set below attack_Distance; with the
  // defaults 1.8 and 10 the second covers it.
  if (d <= attack_Distance || d <= chase_Distance) return;
  SetBool(anim, "run", false);
  enemyState = NeighbourAii::PATROL;
  // A full timer makes the next patrol step choose a new destination at once instead of walking on
  // to where the player was last chased.
  patrol_Timer = patrol_for_this_time;
  // This undoes a change made to chase_Distance alone. A change through setReach lasts, since it
  // writes both values.
  if (chase_Distance != current_Chase_Distance) chase_Distance = current_Chase_Distance;
}

void NeighbourAi::Attack() {
  if (NavMeshAgent* agent = navAgent.get()) {
    // The stop holds until Patrolll or Chasee clears isStopped again.
    agent->setVelocity(glm::vec3(0.0f));
    agent->isStopped = true;
  }
  attack_Timer += world().time().deltaTime();
  if (attack_Timer > wait_before_attack) {
    if (const GameObject* player = Target.get()) {
      const glm::vec3 own = transform().position();
      const glm::vec3 to = player->transform().position();
      // The height difference is left out so that he turns about the vertical axis and does not
      // tilt.
      const glm::quat facing = lookRotation({to.x - own.x, 0.0f, to.z - own.z}, kUp);
      // Each turn covers a tenth of what remains: 90 degrees off becomes 81, then about 73 after
      // the next wait.
      transform().setRotation(slerpClamped(transform().rotation(), facing, kAttackTurnFraction));
    }
    attack_Timer = 0.0f;
  }
  // The margin keeps him attacking a little beyond his attack distance: with the defaults he
  // resumes the chase past 1.8 + 2.0 = 3.8 units.
  if (distanceToTarget() > attack_Distance + chase_After_Attack_Distance)
    enemyState = NeighbourAii::CHASE;
}

// A search that finds no mesh around the random point keeps the previous
// destination rather than handing the agent a point off the mesh.
void NeighbourAi::SetNewRandomDestination() {
  if (isEnemyFeelFear) {
    enemyState = NeighbourAii::CHASE;
    headFor(EnemyNewDestination);
    return;
  }
  Random& random = world().random();
  const float r = random.range(patrol_Radius_Minimum, patrol_Radius_max);
  // r both scales the offset and bounds the mesh search: with r = 30, a sample of length 0.5 lies
  // 15 units away and the search around it uses 30.
  const glm::vec3 around = random.insideUnitSphere() * r + transform().position();
  const NavigationSystem* navigation = world().service<NavigationSystem>();
  NavMeshAgent* agent = navAgent.get();
  if (!navigation || !agent) return;
  if (const auto onMesh = navigation->nearestPoint(around, r)) agent->SetDestination(*onMesh);
}

void NeighbourAi::fireAttackOfLevel() {
  // Level 3 reads index 2, "Attack2". The range check comes before the cast, since level 0 would
  // otherwise wrap to a huge index.
  const std::int32_t level = Preferences::Instance(world()).Level();
  if (level >= 1 && level <= static_cast<std::int32_t>(kAttackOfLevel.size()))
    SetTrigger(anim, kAttackOfLevel[static_cast<std::size_t>(level - 1)]);
}

// His fear shows in how he runs and stands. Only a change is passed on, so
// an animator that has no such pose never hears of it.
void NeighbourAi::showFright() {
  if (isEnemyFeelFear == frightShown_) return;
  frightShown_ = isEnemyFeelFear;
  SetBool(anim, "Frightened", frightShown_);
}

// He has seen the player. At the very edge of his reach he may lose and
// find the player frame after frame; the sting is heard once for it.
void NeighbourAi::soundTheAlert() {
  const double now = world().time().time();
  AudioSource* sting = alertSound.get();
  // alertedAt_ starts at -5, so a sighting at time 0 passes: 0 + 5 is not below 5. After a sting
  // at 12 s, one at 16 s is silent and one at 17 s sounds.
  if (!sting || now - alertedAt_ < kAlertRest) return;
  sting->Play();
  alertedAt_ = now;
}

// Runs on entry and again on each stay event, so the trigger and the camera are renewed while the
// player remains inside.
void NeighbourAi::seePlayer() {
  world().log().write("PlayerDetected");
  SetTrigger(anim, "Attack");
  Activate(AttackCamera);
}

void NeighbourAi::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  seePlayer();
  Deactivate(Target);
  StartSequence(GameOve());
}

void NeighbourAi::OnTriggerStay(GameObject& other) {
  if (other.compareTag("Player")) seePlayer();
}

void NeighbourAi::OnTriggerExit(GameObject& other) {
  if (!other.compareTag("Player")) return;
  world().log().write("EnemyDetectedOutGoing");
  enemyState = NeighbourAii::CHASE;
}

Sequence NeighbourAi::GameOve() {
  co_await Wait(kCatchToGameOver);
  if (GameManager* flow = GameManager::instance.get()) flow->GameOver();
  // Game time stops after the wait, whether or not a GameManager was there to end the level.
  world().time().setTimeScale(0.0f);
}

void NeighbourAi::registerType(TypeRegistry& r) {
  r.add<NeighbourAi>("NeighbourAi")
      .field("enemyState", &NeighbourAi::enemyState)
      .field("walkSpeed", &NeighbourAi::walkSpeed)
      .field("runSpeed", &NeighbourAi::runSpeed)
      .field("chase_Distance", &NeighbourAi::chase_Distance)
      .field("current_Chase_Distance", &NeighbourAi::current_Chase_Distance)
      .field("attack_Distance", &NeighbourAi::attack_Distance)
      .field("chase_After_Attack_Distance", &NeighbourAi::chase_After_Attack_Distance)
      .field("patrol_Radius_Minimum", &NeighbourAi::patrol_Radius_Minimum)
      .field("patrol_Radius_max", &NeighbourAi::patrol_Radius_max)
      .field("patrol_for_this_time", &NeighbourAi::patrol_for_this_time)
      .field("wait_before_attack", &NeighbourAi::wait_before_attack)
      .field("AttackCamera", &NeighbourAi::AttackCamera)
      .field("isEnemyFeelFear", &NeighbourAi::isEnemyFeelFear)
      .field("EnemyNewDestination", &NeighbourAi::EnemyNewDestination)
      .field("IsEnemy", &NeighbourAi::IsEnemy)
      .field("OffmeshLinks", &NeighbourAi::OffmeshLinks)
      .field("alertSound", &NeighbourAi::alertSound)
      .readOnly("patrol_Timer", &NeighbourAi::patrolTimer)
      .readOnly("attack_Timer", &NeighbourAi::attackTimer)
      .method("Patrolll", &NeighbourAi::Patrolll)
      .method("Chasee", &NeighbourAi::Chasee)
      .method("Attack", &NeighbourAi::Attack)
      .method("SetNewRandomDestination", &NeighbourAi::SetNewRandomDestination)
      .method("TurnOnAttackPoint", &NeighbourAi::TurnOnAttackPoint)
      .method("TurnOffAttackPoint", &NeighbourAi::TurnOffAttackPoint)
      .method("setEnabled", &NeighbourAi::setEnabled);
}

}  // namespace hc
