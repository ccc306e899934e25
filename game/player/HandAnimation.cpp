#include "game/player/HandAnimation.h"

#include <array>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/runtime/Log.h"

namespace hc {
namespace {

struct Family {
  const char* idle;
  const char* walk;
  const char* run;
  const char* restLine;  // debug line of the rest step, or null
};

// Indexed by HandPose.
constexpr std::array<Family, 6> kFamilies{{
    {"Idle", "Walk", "Run", nullptr},
    {"ApplePoseIdle", "ApplePoseWalk", "ApplePoseRunning", nullptr},
    {"BubbleGunPoseIdle", "BubbleGunPoseWalk", "BubbleGunPoseRunning", nullptr},
    {"FryPanPoseIdle", "FryPanPoseWalk", "FryPanPoseRunning", "FryPanPoseIdleOffffffffffffffff"},
    {"TorchIdle", "TorchWalk", "TorchRunning", "TorchPoseIdleOffffffffffffffff"},
    {"OilCanPoseIdle", "OilCanPoseWalking", "OilCanPoseRunning",
     "OilSprayPoseIdleOffffffffffffffff"},
}};
constexpr const char* kOilPour = "OilCanPosePour";

const Family& familyOf(HandPose pose) {
  return kFamilies[static_cast<std::size_t>(pose)];
}

void clear(const Handle<Animator>& anim, std::initializer_list<const char*> names) {
  for (const char* name : names) SetBool(anim, name, false);
}

// Empty hands also drop the gestures and the throw, and the idle animations of
// the item families; the item families' walk and run stay as they are.
void restEmptyHanded(const Handle<Animator>& anim) {
  SetBool(anim, "Idle", true);
  clear(anim, {"Run", "Walk", "ThrowObjects", "ThumbDown", "ComeCallOneHand", "ApplePoseIdle",
               "BubbleGunPoseIdle", "FryPanPoseIdle", "OilCanPoseWalking", "OilCanPoseIdle",
               "OilCanPoseRunning", kOilPour, "TorchRunning", "TorchWalk"});
}

// Holding an item: its idle on, every other item family off (the empty-hand
// family and the frying-pan hit are left alone).
void restHoldingItem(const Handle<Animator>& anim, HandPose pose) {
  for (std::size_t i = 1; i < kFamilies.size(); ++i) {
    const Family& f = kFamilies[i];
    const bool own = i == static_cast<std::size_t>(pose);
    clear(anim, {f.walk, f.run});
    SetBool(anim, f.idle, own);
  }
  SetBool(anim, kOilPour, false);
}

}  // namespace

void playRestPose(const Handle<Animator>& anim, HandPose pose, Log& log) {
  if (const char* line = familyOf(pose).restLine) log.write(line);
  if (pose == HandPose::NoItem)
    restEmptyHanded(anim);
  else
    restHoldingItem(anim, pose);
}

void playMotionPose(const Handle<Animator>& anim, HandPose pose, bool running) {
  const Family& f = familyOf(pose);
  SetBool(anim, f.idle, false);
  SetBool(anim, f.run, running);
  SetBool(anim, f.walk, !running);
  if (pose == HandPose::OilSpray) SetBool(anim, kOilPour, false);
}

}  // namespace hc
