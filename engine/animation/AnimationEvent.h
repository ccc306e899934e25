#pragma once

#include <string>

#include "engine/reflect/Binding.h"
#include "engine/runtime/Handle.h"

namespace hc {

class Animator;
class TypeRegistry;

// A moment of an animation that the scene ties calls to, such as the release
// of the hands' throw: each time `animator` has been in `state` for `time`
// seconds, the bindings of `onEvent` run, once per visit of the state.
//
//   {"type": "AnimationEvent", "animator": "@Player/Camera/Hands#Animator",
//    "state": "Throw", "time": 0.3,
//    "onEvent": [ {"target": "@Player/Camera/Hands#ThrowMe", "method": "Throw"} ]}
class AnimationEvent : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Animator> animator;
  std::string state;
  float time = 0.0f;
  Bindings onEvent;

  void Update() override;

 private:
  bool firedThisVisit_ = false;
};

}  // namespace hc
