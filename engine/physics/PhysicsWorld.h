#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/System.h"

namespace hc {

class CharacterController;
class Collider;
class CollisionQueries;
class Component;
class ContactScan;
class ContactTracker;
class GameObject;
class LayerMatrix;
class PhysicsObjects;
class Rigidbody;
struct BulletContext;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;  // null when a character's capsule was hit
  GameObject* gameObject = nullptr;
};

// Every layer but "Ignore Raycast".
constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);

// The physics system over Bullet. Add it to the world before the scene's
// objects go live (`world.addSystem(std::make_unique<PhysicsWorld>())`); the
// physics components find it as a service. Each 0.02 s step:
//   moved static colliders, triggers, kinematic bodies and characters follow
//   their Transforms -> Bullet step (with the forces added since the last
//   one) -> dynamic bodies' placement to their Transforms -> trigger and
//   contact callbacks.
//
// Trigger callbacks: OnTriggerEnter on the first step a collider is inside a
// trigger, OnTriggerStay on every step it is inside (the entering step too,
// after the Enter), OnTriggerExit on the first step it is out again. Inside
// means a penetrating contact point, not just overlapping bounding boxes.
// Triggers notice Rigidbodies and characters, never other triggers; a
// trigger on an object with a Rigidbody (one that flies or is carried) also
// notices static colliders, a trigger without one does not. OnCollisionEnter when a solid contact
// involving a dynamic body begins. Every callback goes to the live components of both objects, each
// with the other object as argument.
//
// A collider, body or character that is deactivated, switched off or
// destroyed while inside a trigger gets NO OnTriggerExit, and neither does the
// trigger; if it comes back inside, that is a new Enter. No callback goes to
// a component that is not live, and none is about an object whose collider,
// body or character has stopped being live (even earlier in the same step).
// Colliders on one object never report each other.
class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void fixedUpdate(World& world, double step) override;

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Symmetric; every pair of layers collides until told otherwise. Rays are
  // not affected: they take their own layer mask.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  std::uint32_t collisionMask(int layer) const;  // the layers `layer` collides with

  // The closest solid collider along the ray; triggers are never hit.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kDefaultRaycastLayers) const;

  // World-space triangles of every live, solid, static collider (one without
  // a Rigidbody), for the navigation mesh; colliders on `skipLayerMask`
  // layers and navigation obstacles are left out.
  void collectStaticGeometry(TriangleMesh& out, std::uint32_t skipLayerMask = 0) const;

  // For the physics components, as they go live and stop being live.
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(CharacterController& character);
  void remove(CharacterController& character);
  void refresh(Rigidbody& body);  // mass, gravity flag or kinematic switch changed
  const CollisionQueries& queries() const { return *queries_; }

 private:
  void forget(const Component& identity);

  std::unique_ptr<LayerMatrix> layers_;
  std::unique_ptr<BulletContext> bullet_;
  std::unique_ptr<PhysicsObjects> objects_;
  std::unique_ptr<CollisionQueries> queries_;
  std::unique_ptr<ContactScan> scan_;
  std::unique_ptr<ContactTracker> contacts_;
};

}  // namespace hc
