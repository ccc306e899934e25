#pragma once

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// On every hand object: makes the world copy of its item when the item
// leaves the hands. An aimed throw (`isSimpleThrow`, set by ThrowMe) puts a
// copy at the hands and pushes it towards what the main camera looks at,
// then empties the hands; while the view ray hits nothing within 10000
// units the throw waits. A drop (`isAutoThrow`, when another item is taken)
// lets a copy, turned a quarter over, fall from the hands. Either way the
// AudioSource on PrefabPositionToThrow sounds. Requests wait while the hand
// object is hidden, since only a shown one steps.
class ThrowEventCall : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<ThrowEventCall> instance;
  static constexpr float kAimRange = 10000.0f;

  float ThrowForce = 30.0f;
  std::string MainPrefabObject;  // the scene's template of the world item
  Handle<GameObject> PrefabPositionToThrow;
  std::string ObjectsToThrow;
  bool isSimpleThrow = false;
  bool isAutoThrow = false;
  RaycastHit hit;

  void Start() override;
  void Update() override;

 private:
  bool aimAtView();
  void throwAimed();
  void drop();
  GameObject* copyAtHands();
};

}  // namespace hc
