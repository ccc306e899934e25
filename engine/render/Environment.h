#pragma once

#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

// The air of a scene: the hemisphere ambient (the sky's light from above,
// the floor's bounce from below) and distance fog, for outdoors. The first
// live one counts; without one the defaults hold and there is no fog.
class Environment : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  glm::vec4 skyAmbient{0.42f, 0.46f, 0.54f, 1.0f};
  glm::vec4 groundAmbient{0.24f, 0.22f, 0.2f, 1.0f};
  glm::vec4 fogColor{0.55f, 0.72f, 0.9f, 1.0f};
  float fogDensity = 0.0f;  // per metre; 0.02 hides things at about 100 m
};

}  // namespace hc
