#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

// Bobs the view of the camera on the same object while it walks: a dip and
// a sway in step with the distance covered across the ground, easing in and
// out as walking starts and stops. Like a camera shake it moves only the
// view, never the object, so aiming and the hands stay where they are. The
// player's "headBob" setting turns it off at once; while the game is paused
// it holds still.
class HeadBob : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  float bobHeight = 0.035f;  // metres, up and down
  float swayWidth = 0.025f;  // metres, side to side
  float stepLength = 0.9f;   // metres walked per dip
  float minSpeed = 0.5f;     // metres per second below which the bob settles
  float easeTime = 0.15f;    // seconds to come in or settle

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // 0 to 1: how far the bob has eased in.
  float weight() const { return weight_; }
  const glm::vec3& offset() const { return offset_; }

 private:
  bool wanted() const;
  void applyToCamera() const;

  glm::vec3 lastPosition_{0.0f};
  float phase_ = 0.0f;  // radians; one dip per half turn
  float weight_ = 0.0f;
  glm::vec3 offset_{0.0f};
};

}  // namespace hc
