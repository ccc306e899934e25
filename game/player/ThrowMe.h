#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// Where an aimed throw is asked for: the throw control's press or the
// moment the hands' throw animation lets go (an AnimationEvent) calls
// Throw, which hands the request to the shown hand object's ThrowEventCall.
class ThrowMe : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<ThrowMe> instance;

  void Start() override;
  void Throw();
};

}  // namespace hc
