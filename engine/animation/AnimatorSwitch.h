#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Sequence.h"

namespace hc {

// Swaps objects when a bool parameter of an Animator is set: a door's closed
// leaf hides and its open leaf shows when something sets "OpenDoor".
//
//   {"type": "AnimatorSwitch", "animator": "@Door/Closed#Animator", "parameter": "OpenDoor",
//    "show": ["@Door/Open"], "hide": ["@Door/Closed"], "delay": 0.5}
//
// The swap comes `delay` seconds of game time later (a door's creak plays out
// on the closed leaf before the leaf goes).
// The parameter is taken like a trigger: set false again once the swap is
// done, so setting it again after the scene put the objects back swaps again.
// Without `animator`, the Animator on its own object is watched.
class AnimatorSwitch final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Animator> animator;
  std::string parameter;
  std::vector<Handle<GameObject>> show;
  std::vector<Handle<GameObject>> hide;
  float delay = 0.0f;

  void Awake() override;
  void Update() override;

 private:
  Sequence swapLater();
};

}  // namespace hc
