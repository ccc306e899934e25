#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// On the oil's particle stream: what its drops land on. In level 18 oil on
// the floor swaps the level's oil marker for the hiding-place marker, for
// every drop that lands; oil on the neighbour only tells the log.
class OilCheckOnFloor : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnParticleCollision(GameObject& other) override;
};

}  // namespace hc
