#pragma once

#include <vector>

class btCollisionObject;

namespace hc {

class Collider;
class Component;
class GameObject;

// What a Bullet object stands for in the game; Bullet's user pointer points here.
struct PhysicsProxy {
  enum class Kind { Static, Body, Trigger, Character };

  Kind kind = Kind::Static;
  int layer = 0;
  GameObject* object = nullptr;
  // The component whose trigger overlaps and contacts these are: the collider
  // of a static or trigger object, the Rigidbody of a body, the controller.
  Component* identity = nullptr;
  // One collider for static and trigger objects; a body's convex colliders in order.
  std::vector<Collider*> colliders;
};

const PhysicsProxy* proxyOf(const btCollisionObject* object);

// Broadphase groups by kind; the layer table is applied on top by PairFilter.
// A pair forms only when each side's mask has the other's group: a static
// collider lets triggers in, but only a trigger carried by a body (one that
// moves with it) asks for static colliders.
namespace PhysicsGroup {
constexpr int kStatic = 1;
constexpr int kBody = 2;
constexpr int kTrigger = 4;
constexpr int kCharacter = 8;
constexpr int kStaticMask = kBody | kTrigger;
constexpr int kBodyMask = kStatic | kBody | kTrigger | kCharacter;
constexpr int kTriggerMask = kBody | kCharacter;
constexpr int kCarriedTriggerMask = kTriggerMask | kStatic;
constexpr int kCharacterMask = kBody | kTrigger;
}  // namespace PhysicsGroup

}  // namespace hc
