/*
 * Swings joints by code to match an Animator's state. Awake gives each distinct joint a slot that
 * indexes several parallel vectors. Each Update then picks the first matching pose, advances a
 * shared cycle, computes target angles and blends towards them.
 */
#include "engine/animation/PoseRig.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace hc {

void PoseRig::Awake() {
  if (!animator) animator = AnimatorAbove(gameObject());
  for (RigPose& pose : poses)
    for (JointSwing& s : pose.swings) s.slot = slotOf(s.joint);
  // Sized after the loop above, which is what fills `joints_`.
  from_.assign(joints_.size(), glm::vec3(0.0f));
  target_ = from_;
  shown_ = from_;
  lastPosition_ = transform().position();
}

// Poses that name the same joint share a slot. The rest rotation is taken at first sight, before
// this rig turns the joint.
int PoseRig::slotOf(const Handle<GameObject>& joint) {
  const auto it = std::ranges::find(joints_, joint);
  if (it != joints_.end()) return static_cast<int>(it - joints_.begin());
  joints_.push_back(joint);
  rest_.push_back(joint ? joint->transform().localRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return static_cast<int>(joints_.size()) - 1;
}

void PoseRig::Update() {
  const int pose = matchingPose();
  if (pose != current_) switchTo(pose);
  advanceCycle();
  aimAt(pose);
  turnJoints();
}

int PoseRig::matchingPose() const {
  for (std::size_t i = 0; i < poses.size(); ++i)
    if (matches(poses[i])) return static_cast<int>(i);
  return -1;
}

// State and bools must both hold, but one true bool is enough. A pose with neither matches at all
// times and hides those after it.
bool PoseRig::matches(const RigPose& pose) const {
  const Animator* a = animator.get();
  if (!pose.state.empty() && !(a && a->currentState() == pose.state)) return false;
  return pose.bools.empty() || (a && std::ranges::any_of(pose.bools, [a](const std::string& b) {
                                  return a->GetBool(b);
                                }));
}

void PoseRig::switchTo(int pose) {
  current_ = pose;
  // Starting from the angles on show keeps a switch in mid-blend from jumping.
  from_ = shown_;  // same size: no allocation
  blendTimer_ = 0.0f;
}

void PoseRig::advanceCycle() {
  const glm::vec3 position = transform().position();
  glm::vec3 moved = position - lastPosition_;
  moved.y = 0.0f;
  // Stored even when no pose matches, so that travel is not counted later as one big step.
  lastPosition_ = position;
  if (current_ < 0) return;
  const RigPose& pose = poses[static_cast<std::size_t>(current_)];
  const float dt = world().time().deltaTime();
  float turns = pose.cycle > 0.0f ? dt / pose.cycle : 0.0f;
  // A jump of the whole character (a respawn) is not a stride.
  if (pose.stride > 0.0f) turns += std::min(glm::length(moved) / pose.stride, 0.25f);
  phase_ = glm::fract(phase_ + turns);
}

void PoseRig::aimAt(int pose) {
  // Joints the pose does not mention head back to rest.
  std::ranges::fill(target_, glm::vec3(0.0f));
  if (pose < 0) return;
  for (const JointSwing& s : poses[static_cast<std::size_t>(pose)].swings) {
    // With angle 10, swing 20 and `phase_` 0.25, a joint at phase 0 aims at 30 degrees and one at
    // phase 0.5 at -10.
    const float wave = std::sin(glm::two_pi<float>() * (phase_ + s.phase));
    target_[static_cast<std::size_t>(s.slot)] = s.angle + s.swing * wave;
  }
}

void PoseRig::turnJoints() {
  blendTimer_ += world().time().deltaTime();
  const float t = blendTime > 0.0f ? std::min(blendTimer_ / blendTime, 1.0f) : 1.0f;
  // Eases in and out: a quarter of the way through the blend the weight is about 0.16, halfway it
  // is 0.5.
  const float weight = t * t * (3.0f - 2.0f * t);
  for (std::size_t j = 0; j < joints_.size(); ++j) {
    shown_[j] = glm::mix(from_[j], target_[j], weight);
    if (GameObject* joint = joints_[j].get())
      joint->transform().setLocalRotation(rest_[j] * glm::quat(glm::radians(shown_[j])));
  }
}

void PoseRig::registerType(TypeRegistry& r) {
  r.add<PoseRig>("PoseRig")
      .field("animator", &PoseRig::animator)
      .field("blendTime", &PoseRig::blendTime)
      .field("poses", &PoseRig::poses);
}

}  // namespace hc
