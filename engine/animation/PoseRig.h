#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/RigPose.h"

namespace hc {

class Transform;

// Poses a character's limbs from its animator: each frame the first pose
// whose state and bool match is shown, and the joints turn from where they
// were to it over `blendTime` seconds. The limbs are ordinary child objects
// named by the poses; a joint no pose moves keeps its scene rotation, and
// with no matching pose every joint goes back to it.
//
//   {"type": "PoseRig", "animator": "@Neighbour#Animator", "blendTime": 0.2,
//    "poses": [ {"state": "Walk", "stride": 1.4, "swings": [...]}, ... ]}
//
// Without `animator`, the nearest Animator on its own object or a parent
// drives it, so a character's model can be a template placed under the
// object that carries the animator. On the animator's own object, put it
// after the animator, so it shows the state of the same frame.
class PoseRig final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Animator> animator;
  float blendTime = 0.2f;
  std::vector<RigPose> poses;

  void Awake() override;
  void Update() override;

  int currentPose() const { return current_; }  // -1: at rest
  float cycle() const { return phase_; }        // 0..1 through the current stride

 private:
  int slotOf(const Handle<GameObject>& joint);
  int matchingPose() const;
  bool matches(const RigPose& pose) const;
  void switchTo(int pose);
  void advanceCycle();
  void aimAt(int pose);
  void turnJoints();

  std::vector<Handle<GameObject>> joints_;
  std::vector<glm::quat> rest_;
  std::vector<glm::vec3> from_;    // degrees where the blend started
  std::vector<glm::vec3> target_;  // degrees of the pose shown
  std::vector<glm::vec3> shown_;   // degrees now
  int current_ = -1;
  float blendTimer_ = 0.0f;
  float phase_ = 0.0f;
  glm::vec3 lastPosition_{0.0f};
};

}  // namespace hc
