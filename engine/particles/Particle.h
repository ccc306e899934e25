#pragma once

#include <glm/vec3.hpp>

namespace hc {

// One live particle, in world space.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 previous{0.0f};  // where the last step started, for the collision test
  glm::vec3 velocity{0.0f};
  float age = 0.0f;       // seconds of scaled time; a collision may add to it
  float lifetime = 1.0f;  // it goes once its age reaches this
  float size = 1.0f;      // edge of its drawn square, metres

  float ageFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace hc
