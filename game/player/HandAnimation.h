#pragma once

#include "engine/runtime/Handle.h"

namespace hc {

class Animator;
class Log;

// The families of first-person hand animations, one per kind of held item.
enum class HandPose { NoItem, Apple, Gun, FryPan, Torch, OilSpray };

// Standing (or moving along one axis only): the family's idle animation, and
// the other families' parameters cleared as that family needs.
void playRestPose(const Handle<Animator>& anim, HandPose pose, Log& log);
// Moving: the family's run or walk animation instead of its idle one.
void playMotionPose(const Handle<Animator>& anim, HandPose pose, bool running);

}  // namespace hc
