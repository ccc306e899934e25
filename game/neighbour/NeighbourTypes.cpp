/*
 * Gathers the registration of six component types behind one call, so a new component here needs
 * both its include and its line below before scene files can name it.
 */
#include "game/neighbour/NeighbourTypes.h"

#include "game/neighbour/CameraRaysDetected.h"
#include "game/neighbour/DetectEnemy.h"
#include "game/neighbour/DetectEnemy1.h"
#include "game/neighbour/DetectionCollision.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/neighbour/PlayerFollower.h"

namespace hc {

void registerNeighbourTypes(TypeRegistry& r) {
  NeighbourAi::registerType(r);
  PlayerFollower::registerType(r);
  DetectEnemy::registerType(r);
  DetectEnemy1::registerType(r);
  DetectionCollision::registerType(r);
  CameraRaysDetected::registerType(r);
}

}  // namespace hc
