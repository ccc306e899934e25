/*
 * Mirrors game objects' colliders, rigid bodies and character controllers as objects in the Bullet
 * world. Each game object has one Record, and adding or removing a component rebuilds all its
 * entries. Around a simulation step, pushTransforms goes first to carry moved Transforms into
 * Bullet, and pullTransforms goes last to write active dynamic bodies back. The placement stored
 * in each entry keeps a body's own motion from returning as a teleport. Since bodies_, triggers_
 * and a Rigidbody's body_ point into entries, clear unhooks them before the entries are destroyed.
 */
#include "engine/physics/PhysicsObjects.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/World.h"

namespace hc {

// One Bullet object with everything it points at. It lives on the heap and must not move, because
// Bullet's user pointer holds the address of `proxy`.
struct PhysicsObjects::Entry {
  PhysicsProxy proxy;
  std::vector<std::unique_ptr<btCollisionShape>> children;  // of a body's compound
  std::unique_ptr<btCollisionShape> shape;
  // A lone body shape sits at its collider's centre, off the object's origin.
  glm::vec3 shapeOffset{0.0f};
  // Declared after the shapes so that it is destroyed before them; Bullet objects only borrow
  // their shape.
  std::unique_ptr<btCollisionObject> object;
  glm::vec3 placedPosition{0.0f};  // what Bullet and the Transform last agreed on
  glm::quat placedRotation{1.0f, 0.0f, 0.0f, 0.0f};

  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
};

// Watches its object, so only objects that moved are looked at before a step.
struct PhysicsObjects::Record final : ObjectWatcher {
  Record(PhysicsObjects& owner, GameObject& object) : owner(owner), object(&object) {
    object.setWatcher(this);
  }
  // The game object must still exist here, so a record has to go before its object does.
  ~Record() { object->setWatcher(nullptr); }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  void objectChanged(GameObject&) override { owner.queue(*this); }

  PhysicsObjects& owner;
  GameObject* object = nullptr;
  std::vector<Collider*> colliders;
  Rigidbody* body = nullptr;
  CharacterController* character = nullptr;
  std::vector<std::unique_ptr<Entry>> entries;
  // The scale and layer the entries were made with; follow rebuilds when either differs.
  glm::vec3 builtScale{1.0f};
  int builtLayer = 0;
  bool queued = false;  // on the list of objects that moved

  bool empty() const { return colliders.empty() && !body && !character; }
};

struct PhysicsObjects::Placement {
  glm::vec3 position;
  glm::quat rotation;
};

// Where the Transforms want an entry's Bullet object.
PhysicsObjects::Placement PhysicsObjects::wantedPlacement(const Entry& entry) {
  const PhysicsProxy& proxy = entry.proxy;
  const Transform& t = proxy.object->transform();
  switch (proxy.kind) {
    case PhysicsProxy::Kind::Body:
      // The offset turns with the object. At (5, 0, 0), unrotated, with an offset of (0, 2, 0),
      // the body's shape sits at (5, 2, 0).
      return {t.position() + t.rotation() * entry.shapeOffset, t.rotation()};
    case PhysicsProxy::Kind::Character:
      // A character's capsule stays upright whatever the Transform's rotation, and its centre is
      // neither turned nor scaled.
      return {t.position() + static_cast<const CharacterController*>(proxy.identity)->center,
              glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    default:
      // Static and Trigger entries are made from exactly one collider, so front() exists. A Body
      // may have none, which is why it is handled apart.
      return {proxy.colliders.front()->worldCenter(), proxy.colliders.front()->worldRotation()};
  }
}

namespace {

bool isDynamicBody(const btRigidBody* body) {
  return body && !body->isStaticOrKinematicObject();
}

}  // namespace

PhysicsObjects::PhysicsObjects(BulletContext& bullet) : bullet_(bullet) {}

PhysicsObjects::~PhysicsObjects() {
  // Takes the Bullet objects out of the world while they still exist, and nulls each Rigidbody's
  // pointer to its body.
  for (Record* record : records_) clear(*record);
}

// --- registration ------------------------------------------------------------

PhysicsObjects::Record& PhysicsObjects::recordOf(GameObject& object) {
  if (Record* found = findRecord(object)) return *found;
  auto record = std::make_unique<Record>(*this, object);
  Record& ref = *record;
  // records_ keeps the order of creation for iteration, while index_ owns the records and finds
  // them by object.
  records_.push_back(&ref);
  index_.emplace(&object, std::move(record));
  return ref;
}

PhysicsObjects::Record* PhysicsObjects::findRecord(const GameObject& object) {
  auto it = index_.find(&object);
  return it == index_.end() ? nullptr : it->second.get();
}

void PhysicsObjects::add(Collider& collider) {
  Record& record = recordOf(collider.gameObject());
  record.colliders.push_back(&collider);
  changed(record);
}

void PhysicsObjects::remove(Collider& collider) {
  if (Record* record = findRecord(collider.gameObject())) {
    std::erase(record->colliders, &collider);
    changed(*record);
  }
}

void PhysicsObjects::add(Rigidbody& body) {
  Record& record = recordOf(body.gameObject());
  record.body = &body;
  changed(record);
}

void PhysicsObjects::remove(Rigidbody& body) {
  // The identity check keeps a late removal from dropping a different Rigidbody that has since
  // taken the slot.
  if (Record* record = findRecord(body.gameObject()); record && record->body == &body) {
    record->body = nullptr;
    changed(*record);
  }
}

void PhysicsObjects::add(CharacterController& character) {
  Record& record = recordOf(character.gameObject());
  record.character = &character;
  changed(record);
}

void PhysicsObjects::remove(CharacterController& character) {
  if (Record* record = findRecord(character.gameObject());
      record && record->character == &character) {
    record->character = nullptr;
    changed(*record);
  }
}

void PhysicsObjects::changed(Record& record) {
  // Runs even when nothing is left, as this is what takes the old entries out of the Bullet world.
  rebuild(record);
  if (!record.empty()) return;
  std::erase(records_, &record);
  // A queued record must leave moved_ too, or the next pushTransforms would follow a dangling
  // pointer.
  if (record.queued) std::erase(moved_, &record);
  // Destroys the record, so `record` must not be used after this.
  index_.erase(record.object);
}

void PhysicsObjects::rebuildAll() {
  for (Record* record : records_) rebuild(*record);
}

void PhysicsObjects::queue(Record& record) {
  // The flag keeps a record on the list once, however many changes arrive before the next step.
  if (record.queued) return;
  record.queued = true;
  moved_.push_back(&record);
}

// --- building ----------------------------------------------------------------

void PhysicsObjects::clear(Record& record) {
  for (auto& entry : record.entries) {
    // Rigid bodies need their own removal call, because the dynamics world keeps separate lists of
    // them.
    if (btRigidBody* body = entry->rigid())
      bullet_.world.removeRigidBody(body);
    else
      bullet_.world.removeCollisionObject(entry->object.get());
    // The Rigidbody may already be off the record (it is being removed).
    if (entry->proxy.kind == PhysicsProxy::Kind::Body) {
      static_cast<Rigidbody*>(entry->proxy.identity)->body_ = nullptr;
      std::erase(bodies_, entry.get());
    }
    if (entry->proxy.kind == PhysicsProxy::Kind::Trigger)
      std::erase(triggers_, entry->object.get());
  }
  // Last, since the world, bodies_ and triggers_ held pointers to what this destroys.
  record.entries.clear();
}

void PhysicsObjects::rebuild(Record& record) {
  // A rebuilt body keeps moving as it did, and keeps the forces for its next step.
  btVector3 linear(0, 0, 0), angular(0, 0, 0), force(0, 0, 0);
  // Read before clear, which nulls body_ and destroys the Bullet body. On a first build body_ is
  // null and the values stay zero.
  if (record.body && record.body->body_) {
    linear = record.body->body_->getLinearVelocity();
    angular = record.body->body_->getAngularVelocity();
    force = record.body->body_->getTotalForce();
  }
  clear(record);
  record.builtScale = record.object->transform().lossyScale();
  record.builtLayer = record.object->layer();
  if (record.body) {
    addBody(record);
    // A body that is kinematic after the rebuild gets none of the old motion back.
    if (btRigidBody* body = record.body->body_; isDynamicBody(body)) {
      body->setLinearVelocity(linear);
      body->setAngularVelocity(angular);
      body->applyCentralForce(force);
    }
  }
  if (record.character) addCharacter(record);
  // Solid convex colliders on an object with a Rigidbody are already part of the body's shape.
  // Triggers and non-convex meshes get entries of their own: a body with a box, a trigger and a
  // mesh makes three entries.
  for (Collider* collider : record.colliders)
    if (collider->isTrigger || !record.body || !collider->isConvex())
      addCollider(record, *collider);
}

PhysicsObjects::Entry& PhysicsObjects::insert(Record& record, std::unique_ptr<Entry> entry,
                                              int group, int mask) {
  Entry& ref = *entry;
  ref.proxy.object = record.object;
  ref.proxy.layer = record.builtLayer;
  ref.object->setUserPointer(&ref.proxy);
  // wantedPlacement reads the proxy's object and the shape offset, so both must be set by now.
  const Placement at = wantedPlacement(ref);
  ref.placedPosition = at.position;
  ref.placedRotation = at.rotation;
  ref.object->setWorldTransform(toBt(at.position, at.rotation));
  if (btRigidBody* body = ref.rigid()) {
    // Bullet derives a kinematic body's velocity from the change since this transform. Left at its
    // default, the first step would see a jump from the world origin.
    body->setInterpolationWorldTransform(body->getWorldTransform());
    bullet_.world.addRigidBody(body, group, mask);
  } else {
    bullet_.world.addCollisionObject(ref.object.get(), group, mask);
  }
  if (ref.proxy.kind == PhysicsProxy::Kind::Body) bodies_.push_back(&ref);
  if (ref.proxy.kind == PhysicsProxy::Kind::Trigger) triggers_.push_back(ref.object.get());
  record.entries.push_back(std::move(entry));
  return ref;
}

void PhysicsObjects::addBody(Record& record) {
  auto entry = std::make_unique<Entry>();
  entry->proxy.kind = PhysicsProxy::Kind::Body;
  entry->proxy.identity = record.body;
  for (Collider* collider : record.colliders) {
    if (collider->isTrigger || !collider->isConvex()) continue;
    std::unique_ptr<btCollisionShape> child = collider->buildShape(record.builtScale);
    // A collider that yields no shape is left out of both lists, which keeps children[i] and
    // colliders[i] matched for bodyShape.
    if (!child) continue;
    entry->children.push_back(std::move(child));
    entry->proxy.colliders.push_back(collider);
  }
  entry->shape = bodyShape(*entry, record.builtScale);
  // The mass of 1 is a placeholder; applyBodyMode below sets the real mass, inertia and flags.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, entry->shape.get());
  entry->object = std::make_unique<btRigidBody>(info);
  Entry& ref = insert(record, std::move(entry), PhysicsGroup::kBody, PhysicsGroup::kBodyMask);
  record.body->body_ = ref.rigid();
  applyBodyMode(ref, *record.body);
}

// A lone collider is the body's shape itself; several go into a compound,
// each at its centre.
std::unique_ptr<btCollisionShape> PhysicsObjects::bodyShape(Entry& entry, const glm::vec3& scale) {
  // A body without colliders still falls; it just touches nothing.
  if (entry.children.empty()) return std::make_unique<btEmptyShape>();
  if (entry.children.size() == 1) {
    // For example, a centre of (0, 1, 0) at scale 2 gives an offset of (0, 2, 0). A compound
    // leaves the offset at zero, because its child transforms carry the centres.
    entry.shapeOffset = entry.proxy.colliders.front()->center * scale;
    std::unique_ptr<btCollisionShape> lone = std::move(entry.children.front());
    entry.children.clear();
    return lone;
  }
  // The compound only borrows its child shapes, so they stay in entry.children for as long as it
  // lives.
  auto compound = std::make_unique<btCompoundShape>();
  for (std::size_t i = 0; i < entry.children.size(); ++i)
    compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), toBt(entry.proxy.colliders[i]->center * scale)),
        entry.children[i].get());
  return compound;
}

void PhysicsObjects::addCharacter(Record& record) {
  const CharacterController& character = *record.character;
  auto entry = std::make_unique<Entry>();
  entry->proxy.kind = PhysicsProxy::Kind::Character;
  entry->proxy.identity = record.character;
  entry->shape = makeCapsuleShape(character.radius, character.height);
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry->shape.get());
  auto body = std::make_unique<btRigidBody>(info);
  // Kinematic with zero mass: the body is moved from its Transform and the solver does not push
  // it.
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setActivationState(DISABLE_DEACTIVATION);
  entry->object = std::move(body);
  insert(record, std::move(entry), PhysicsGroup::kCharacter, PhysicsGroup::kCharacterMask);
}

void PhysicsObjects::addCollider(Record& record, Collider& collider) {
  auto entry = std::make_unique<Entry>();
  entry->shape = collider.buildShape(record.builtScale);
  // Nothing has been registered yet, so a failed shape simply leaves this collider without an
  // entry.
  if (!entry->shape) return;
  entry->proxy.identity = &collider;
  entry->proxy.colliders.push_back(&collider);
  if (collider.isTrigger) {
    entry->proxy.kind = PhysicsProxy::Kind::Trigger;
    entry->object = std::make_unique<btGhostObject>();
    entry->object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    entry->proxy.kind = PhysicsProxy::Kind::Static;
    entry->object = std::make_unique<btCollisionObject>();
    entry->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, Bullet leaves its bounding box alone; place() updates it on a move.
    entry->object->setActivationState(ISLAND_SLEEPING);
  }
  entry->object->setCollisionShape(entry->shape.get());
  // A trigger on an object with a Rigidbody uses a different mask from one that stands alone.
  if (!collider.isTrigger)
    insert(record, std::move(entry), PhysicsGroup::kStatic, PhysicsGroup::kStaticMask);
  else
    insert(record, std::move(entry), PhysicsGroup::kTrigger,
           record.body ? PhysicsGroup::kCarriedTriggerMask : PhysicsGroup::kTriggerMask);
}

// Kinematic switches take the body out of the world and back in, so its pairs
// are filtered again for what it now is.
void PhysicsObjects::applyBodyMode(Entry& entry, const Rigidbody& settings) {
  // The entry must be a Body already in the world. The steps are remove, change, add again, and
  // the settings in between depend on their order.
  btRigidBody& body = *entry.rigid();
  bullet_.world.removeRigidBody(&body);
  float mass = 0.0f;
  btVector3 inertia(0, 0, 0);
  if (!settings.isKinematic()) {
    mass = settings.mass();
    if (mass <= 0.0f) {
      settings.world().log().warning(settings.gameObject().path() +
                                     ": Rigidbody mass must be above 0; using 1");
      mass = 1.0f;
    }
    // Tests the collider list and not `children`, which is also empty for a lone shape. A body
    // without colliders has an empty shape that cannot supply an inertia, so each axis gets the
    // mass.
    if (entry.proxy.colliders.empty())
      inertia = btVector3(mass, mass, mass);
    else
      entry.shape->calculateLocalInertia(mass, inertia);
  }
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  // Read after setMassProps, which itself sets or clears the static flag according to the mass.
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (settings.isKinematic()) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Forced, because a plain setActivationState does not leave DISABLE_DEACTIVATION, the state a
    // kinematic body was in.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
  }
  body.setCollisionFlags(flags);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // the world must not overwrite ours
  // Bullet multiplies this acceleration by the mass, so the mass has to be set first.
  body.setGravity(settings.useGravity() ? bullet_.world.getGravity() : btVector3(0, 0, 0));
  bullet_.world.addRigidBody(&body, PhysicsGroup::kBody, PhysicsGroup::kBodyMask);
}

void PhysicsObjects::refresh(Rigidbody& body) {
  Record* record = findRecord(body.gameObject());
  if (!record || record->body != &body) return;
  for (auto& entry : record->entries)
    if (entry->proxy.kind == PhysicsProxy::Kind::Body) applyBodyMode(*entry, body);
}

void PhysicsObjects::applyGravity() {
  // Going through the full mode change makes each body read the world's gravity again, and also
  // wakes the dynamic ones.
  for (Entry* entry : bodies_)
    applyBodyMode(*entry, *static_cast<Rigidbody*>(entry->proxy.identity));
}

// --- per step ----------------------------------------------------------------

void PhysicsObjects::place(Entry& entry, const glm::vec3& position, const glm::quat& rotation) {
  entry.placedPosition = position;
  entry.placedRotation = rotation;
  entry.object->setWorldTransform(toBt(position, rotation));
  // Static entries are kept asleep, so without this call their bounding box would stay at the old
  // place.
  bullet_.world.updateSingleAabb(entry.object.get());
}

void PhysicsObjects::pushTransforms() {
  // Swapping first means a change reported while following lands on the other list, not on the one
  // being walked. Both vectors keep their storage.
  std::swap(moving_, moved_);
  for (Record* record : moving_) {
    // Cleared before follow so that a later change can queue the record again.
    record->queued = false;
    follow(*record);
  }
  moving_.clear();
}

void PhysicsObjects::follow(Record& record) {
  // Scale is baked into the shapes and the layer is copied into the proxies, so neither can be
  // updated by moving the entries.
  if (record.object->layer() != record.builtLayer ||
      record.object->transform().lossyScale() != record.builtScale) {
    rebuild(record);
    return;
  }
  for (auto& entry : record.entries) {
    const Placement at = wantedPlacement(*entry);
    // Exact equality is enough, because pullTransforms stores the result of the same calculation.
    // A body moved only by the simulation therefore stops here.
    if (at.position == entry->placedPosition && at.rotation == entry->placedRotation) continue;
    place(*entry, at.position, at.rotation);
    if (btRigidBody* body = entry->rigid(); isDynamicBody(body))
      body->activate(true);  // a teleport wakes it
  }
}

void PhysicsObjects::pullTransforms() {
  for (Entry* entry : bodies_) {
    btRigidBody* body = entry->rigid();
    // Kinematic bodies follow their Transform rather than lead it, and sleeping ones have not
    // moved.
    if (!isDynamicBody(body) || !body->isActive()) continue;
    Transform& t = entry->proxy.object->transform();
    const btTransform& placed = body->getWorldTransform();
    // Rotation comes first, since the next line uses it to turn the offset. With Bullet's origin
    // at (5, 2, 0), an offset of (0, 2, 0) and no rotation, the position becomes (5, 0, 0).
    t.setRotation(toGlm(placed.getRotation()));
    t.setPosition(toGlm(placed.getOrigin()) - t.rotation() * entry->shapeOffset);
    // From the Transform as it now is, so the next look finds nothing moved.
    const Placement at = wantedPlacement(*entry);
    entry->placedPosition = at.position;
    entry->placedRotation = at.rotation;
  }
}

// --- queries -----------------------------------------------------------------

void PhysicsObjects::collectStaticGeometry(TriangleMesh& out, std::uint32_t skipLayerMask) const {
  // Takes only solid colliders of objects without a Rigidbody, and leaves out those marked
  // navObstacle or on a layer whose bit is set in skipLayerMask. A mask of 0 skips no layer.
  for (const Record* record : records_)
    for (const auto& entry : record->entries)
      if (!record->body && entry->proxy.kind == PhysicsProxy::Kind::Static &&
          !entry->proxy.colliders.front()->navObstacle &&
          !(skipLayerMask & Layers::mask(record->object->layer())))
        entry->proxy.colliders.front()->appendTriangles(out);
}

}  // namespace hc
