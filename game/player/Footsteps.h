#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/runtime/World.h"

namespace hc {

class AudioSource;
class TypeRegistry;

// The player's footsteps: a step sound every `stepLength` metres walked on
// the ground, `tileClip` on a tiled floor and `woodClip` on any other, from
// `source` (the player's own AudioSource). Standing, jumping or falling
// makes no steps.
class Footsteps : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<AudioSource> source;
  float stepLength = 1.6f;
  std::string woodClip = "stepWood";
  std::string tileClip = "stepTile";

  void Start() override;
  void Update() override;

 private:
  bool onGround() const;
  const std::string& clipUnderFoot() const;

  glm::vec3 last_{0.0f};
  float walked_ = 0.0f;  // metres since the last step
};

}  // namespace hc
