#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BulletContext.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/runtime/Geometry.h"

namespace hc {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;

// The Bullet objects made for the live physics components, per game object.
// Any change to an object's set of live components rebuilds that object's
// Bullet objects at once, so Bullet never points at a component that is gone.
// Per object: one body (its one convex collider's shape at the collider's
// centre, or several as a compound) if it has a live Rigidbody, one kinematic capsule for a
// character controller, one ghost per trigger collider and one static object per remaining
// collider. Only objects whose placement or layer changed since the last step are looked at before
// the next one.
class PhysicsObjects {
 public:
  explicit PhysicsObjects(BulletContext& bullet);
  ~PhysicsObjects();
  PhysicsObjects(const PhysicsObjects&) = delete;
  PhysicsObjects& operator=(const PhysicsObjects&) = delete;

  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(CharacterController& character);
  void remove(CharacterController& character);
  // Applies a live body's mass, gravity flag and kinematic switch.
  void refresh(Rigidbody& body);
  // After the layer table changed: every pair is filtered again.
  void rebuildAll();
  void applyGravity();

  // Before a step: the placement of objects that moved to Bullet.
  void pushTransforms();
  // After a step: dynamic bodies' placement to their Transforms.
  void pullTransforms();

  const std::vector<btCollisionObject*>& triggers() const { return triggers_; }
  void collectStaticGeometry(TriangleMesh& out, std::uint32_t skipLayerMask) const;

 private:
  struct Entry;
  struct Placement;
  struct Record;

  Record& recordOf(GameObject& object);
  Record* findRecord(const GameObject& object);
  void changed(Record& record);
  void queue(Record& record);
  void follow(Record& record);
  void rebuild(Record& record);
  void clear(Record& record);
  void addBody(Record& record);
  void addCharacter(Record& record);
  void addCollider(Record& record, Collider& collider);
  static Placement wantedPlacement(const Entry& entry);
  static std::unique_ptr<btCollisionShape> bodyShape(Entry& entry, const glm::vec3& scale);
  Entry& insert(Record& record, std::unique_ptr<Entry> entry, int group, int mask);
  void applyBodyMode(Entry& entry, const Rigidbody& body);
  void place(Entry& entry, const glm::vec3& position, const glm::quat& rotation);

  BulletContext& bullet_;
  std::unordered_map<const GameObject*, std::unique_ptr<Record>> index_;
  std::vector<Record*> records_;  // in registration order, so runs repeat
  std::vector<Record*> moved_;    // since the last step, each once
  std::vector<Record*> moving_;   // being followed, kept for its storage
  std::vector<Entry*> bodies_;
  std::vector<btCollisionObject*> triggers_;
};

}  // namespace hc
