/*
 * Shows Oil while this object's forward axis lies within OilStartAngle degrees of straight down,
 * and hides it otherwise, testing afresh each frame.
 */
#include "game/player/oilpour.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"

namespace hc {

void oilpour::Update() {
  const bool tipped = angleDegrees(-kUp, transform().forward()) <= OilStartAngle;
  world().log().write(tipped ? "OilStart" : "OilStop");
  SetActive(Oil, tipped);
}

void oilpour::registerType(TypeRegistry& r) {
  r.add<oilpour>("oilpour")
      .field("Oil", &oilpour::Oil)
      .field("OilStartAngle", &oilpour::OilStartAngle);
}

}  // namespace hc
