#include "game/neighbour/NeighbourTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/neighbour/PlayerFollower.h"

namespace hc {

void registerNeighbourTypes(TypeRegistry& r) {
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
      .readOnly("patrol_Timer", &NeighbourAi::patrolTimer)
      .readOnly("attack_Timer", &NeighbourAi::attackTimer)
      .method("Patrolll", &NeighbourAi::Patrolll)
      .method("Chasee", &NeighbourAi::Chasee)
      .method("Attack", &NeighbourAi::Attack)
      .method("SetNewRandomDestination", &NeighbourAi::SetNewRandomDestination)
      .method("TurnOnAttackPoint", &NeighbourAi::TurnOnAttackPoint)
      .method("TurnOffAttackPoint", &NeighbourAi::TurnOffAttackPoint)
      .method("setEnabled", &NeighbourAi::setEnabled);
  r.add<PlayerFollower>("PlayerFollower")
      .field("ThePlayer", &PlayerFollower::ThePlayer)
      .field("AllowDistance", &PlayerFollower::AllowDistance)
      .field("TheNpc", &PlayerFollower::TheNpc)
      .field("FollowSpeed", &PlayerFollower::FollowSpeed)
      .readOnly("currentfollow_Speed", &PlayerFollower::currentFollowSpeed)
      .readOnly("num", &PlayerFollower::checks)
      .readOnly("numm", &PlayerFollower::goodbyes)
      .method("CheckKid", &PlayerFollower::CheckKid)
      .method("setEnabled", &PlayerFollower::setEnabled);
}

}  // namespace hc
