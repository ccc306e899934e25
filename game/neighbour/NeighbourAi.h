#pragma once

#include <array>

#include "engine/reflect/FieldCodec.h"
#include "engine/runtime/World.h"

namespace hc {

class AudioSource;

class Animator;
class NavMeshAgent;
class TypeRegistry;

// The neighbour's state.
enum class NeighbourAii { PATROL, CHASE, ATTACK };

template <>
struct EnumNames<NeighbourAii> {
  static constexpr std::array<const char*, 3> names{"PATROL", "CHASE", "ATTACK"};
};

// The neighbour: wanders between random points of the house, runs after a
// player who comes within chase_Distance (or to the flee point when
// frightened), and catches the player with the trigger volume on its object,
// after which the attack camera takes over and the level is lost 5 s later.
// Other components steer it through `instance` and its public fields.
class NeighbourAi : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<NeighbourAi> instance;

  NeighbourAii enemyState = NeighbourAii::PATROL;
  float walkSpeed = 0.5f;
  float runSpeed = 4.0f;
  float chase_Distance = 10.0f;
  float current_Chase_Distance = 10.0f;  // taken from chase_Distance on the first frame
  float attack_Distance = 1.8f;
  float chase_After_Attack_Distance = 2.0f;
  float patrol_Radius_Minimum = 20.0f;
  float patrol_Radius_max = 60.0f;
  float patrol_for_this_time = 15.0f;
  float wait_before_attack = 3.0f;
  Handle<GameObject> AttackCamera;
  bool isEnemyFeelFear = false;
  Handle<GameObject> EnemyNewDestination;
  bool IsEnemy = true;
  Handle<GameObject> OffmeshLinks;  // shortcuts open only while chasing
  Handle<AudioSource> alertSound;   // played when a patrol turns into a chase

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerStay(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

  // One frame of each state.
  void Patrolll();
  void Chasee();
  void Attack();
  void SetNewRandomDestination();
  // How far it notices the player: both chase distances at once, since it
  // falls back to the second after a chase.
  void setReach(float distance) { chase_Distance = current_Chase_Distance = distance; }
  void TurnOnAttackPoint() {}
  void TurnOffAttackPoint() {}

  // Game seconds after one alert sting before the next can sound.
  static constexpr double kAlertRest = 5.0;

  float patrolTimer() const { return patrol_Timer; }
  float attackTimer() const { return attack_Timer; }

 private:
  float distanceToTarget() const;
  void headFor(const Handle<GameObject>& goal);
  void fireAttackOfLevel();
  void seePlayer();
  void soundTheAlert();
  void showFright();
  Sequence GameOve();

  Handle<Animator> anim;
  Handle<NavMeshAgent> navAgent;
  Handle<GameObject> Target;  // the player
  float patrol_Timer = 0.0f;
  float attack_Timer = 0.0f;
  bool frightShown_ = false;  // what the animator's "Frightened" was last told
  double alertedAt_ = -kAlertRest;
};

}  // namespace hc
