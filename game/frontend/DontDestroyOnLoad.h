#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// Keeps its object alive across scene loads. Only the first carrier of the
// run survives: a copy that arrives with a scene loaded again removes its own
// object, whichever object it is on.
class DontDestroyOnLoad : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  // Whether a kept-alive carrier exists. Held as a handle to that carrier
  // rather than a plain flag, so a new run (a test's second game in one
  // process) starts afresh; within a run the carrier is never destroyed, so
  // once set it stays set.
  static bool created() { return static_cast<bool>(kept_); }

  void Awake() override;

 private:
  static inline Handle<GameObject> kept_;
};

}  // namespace hc
