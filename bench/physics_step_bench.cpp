// One physics step of the engine beside a raw Bullet world holding the same
// objects, built and stepped the same way without the engine around it.
#include <filesystem>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

namespace {

using hc::GameObject;
using hc::toBt;

// Bullet on its own, set up as the engine sets it up: static scenery asleep
// and no refresh of every bounding box on each step. `defaults` keeps
// Bullet's own settings instead, for comparison.
struct RawBullet {
  explicit RawBullet(bool defaults = false) : defaults_(defaults) {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    // With this off, a step refreshes the bounding boxes of active objects and skips sleeping
    // ones, which is why move() refreshes the box itself.
    world.setForceUpdateAllAabbs(defaults);
  }
  ~RawBullet() {
    // Objects leave the world while the ghost callback, the shapes and the objects themselves
    // still exist; the members are destroyed after this body. The dynamics world passes a rigid
    // body on to its own removal, so the character needs no separate case.
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }

  // Registers an object and takes ownership of it and its shape, since Bullet keeps only plain
  // pointers to both. The returned reference survives later additions, because a growing vector
  // moves the owning pointers and not the objects.
  btCollisionObject& add(std::unique_ptr<btCollisionShape> shape, const btTransform& at,
                         std::unique_ptr<btCollisionObject> object, int group, int mask) {
    // Shape and placement come before registration, which computes the first bounding box from
    // them.
    object->setCollisionShape(shape.get());
    object->setWorldTransform(at);
    world.addCollisionObject(object.get(), group, mask);
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(object));
    return *objects.back();
  }
  btCollisionObject& addStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& at) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Sleep is what lets the step pass over scenery. With Bullet's defaults the object stays
    // active and its box is recomputed on each step.
    if (!defaults_) object->setActivationState(ISLAND_SLEEPING);
    return add(std::move(shape), at, std::move(object), hc::PhysicsGroup::kStatic,
               hc::PhysicsGroup::kStaticMask);
  }
  // A trigger on its own; `carried` asks for static objects too, as a
  // trigger on a body does.
  btCollisionObject& addTrigger(std::unique_ptr<btCollisionShape> shape, const btTransform& at,
                                bool carried = false) {
    // A ghost object records what overlaps it, and the flag keeps those overlaps from pushing
    // anything apart. It is left awake, unlike the scenery.
    auto object = std::make_unique<btGhostObject>();
    object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return add(std::move(shape), at, std::move(object), hc::PhysicsGroup::kTrigger,
               carried ? hc::PhysicsGroup::kCarriedTriggerMask : hc::PhysicsGroup::kTriggerMask);
  }
  // Goes round add() because a rigid body has to enter through addRigidBody. Zero mass and the
  // kinematic flag mean that the caller places it and the solver does not move it.
  btCollisionObject& addCharacter(std::unique_ptr<btCollisionShape> shape, const btTransform& at) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body that fell asleep would drop out of the per-step bounding box refresh, so it
    // is kept awake for good.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setWorldTransform(at);
    world.addRigidBody(body.get(), hc::PhysicsGroup::kCharacter, hc::PhysicsGroup::kCharacterMask);
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(body));
    return *objects.back();
  }
  // Moves an object between steps. The broadphase learns of the new place at once, even for a
  // sleeping object that the next step would skip.
  void move(btCollisionObject& object, const btTransform& at) {
    object.setWorldTransform(at);
    world.updateSingleAabb(&object);
  }
  // Zero substeps makes Bullet advance once by exactly the given time, with no accumulator or
  // interpolation, so one call is one physics step.
  void step() { world.stepSimulation(static_cast<btScalar>(hc::Time::kFixedStep), 0); }

  // Declaration order matters here: the dispatcher needs the configuration, and the world needs
  // the four members above it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btGhostPairCallback ghostPairs;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

 private:
  bool defaults_;
};

btTransform placementOf(const hc::Collider& collider) {
  return toBt(collider.worldCenter(), collider.worldRotation());
}

// The capsule stays upright whatever way its object is turned: glm takes w first, so this
// quaternion is the identity. The centre offset is added without rotation or scale.
btTransform placementOf(const hc::CharacterController& character) {
  return toBt(character.transform().position() + character.center, glm::quat(1, 0, 0, 0));
}

// --- the sandbox house -------------------------------------------------------

// The sandbox scene loaded headless; its physics is stepped on its own while
// the player and the neighbour shuffle back and forth.
struct Sandbox {
  Sandbox() {
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "housecaper-physics-bench";
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
    game->start("Sandbox");
    // A full frame runs before the lookups. After that the benchmarks leave game->frame alone and
    // drive the physics, or the raw copy of it, directly.
    game->frame(1.0 / 60.0);
    world = &game->world();
    physics = world->service<hc::PhysicsWorld>();
    player = world->findPath("Player");
    neighbour = world->findPath("Neighbour");
  }
  std::unique_ptr<hc::Game> game;
  hc::World* world = nullptr;
  hc::PhysicsWorld* physics = nullptr;
  GameObject* player = nullptr;
  GameObject* neighbour = nullptr;
};

// Every live collider and character of the world, as raw Bullet objects.
struct Mirror {
  // Takes a snapshot: later changes in the engine's world do not reach the raw objects, so a
  // benchmark has to move both pointers' objects itself.
  explicit Mirror(const hc::World& world) {
    for (const auto& root : world.roots()) {
      for (hc::Collider* c : root->GetComponentsInChildren<hc::Collider>()) {
        // Bullet transforms carry no scale, so the object's scale is built into the shape.
        std::unique_ptr<btCollisionShape> shape = c->buildShape(c->transform().lossyScale());
        btCollisionObject& o = c->isTrigger ? raw.addTrigger(std::move(shape), placementOf(*c))
                                            : raw.addStatic(std::move(shape), placementOf(*c));
        // If several colliders sit on objects of this name, the last one found is the one that
        // gets moved.
        if (c->gameObject().name() == "Neighbour") neighbour = &o;
      }
      for (hc::CharacterController* c : root->GetComponentsInChildren<hc::CharacterController>())
        player = &raw.addCharacter(hc::makeCapsuleShape(c->radius, c->height), placementOf(*c));
    }
  }
  RawBullet raw;
  btCollisionObject* player = nullptr;
  btCollisionObject* neighbour = nullptr;
};

// Odd steps give +1 cm and even steps -1 cm. Added to a fixed start, this makes each step a real
// move, 2 cm after the first, without drifting away.
glm::vec3 shuffle(std::size_t step) {
  return {step % 2 ? 0.01f : -0.01f, 0.0f, 0.0f};
}

void BM_SandboxStep_Engine(benchmark::State& state) {
  Sandbox sandbox;
  const glm::vec3 playerAt = sandbox.player->transform().position();
  const glm::vec3 neighbourAt = sandbox.neighbour->transform().position();
  std::size_t step = 0;
  for (auto _ : state) {
    ++step;
    sandbox.player->transform().setPosition(playerAt + shuffle(step));
    sandbox.neighbour->transform().setPosition(neighbourAt + shuffle(step));
    sandbox.physics->fixedUpdate(*sandbox.world, hc::Time::kFixedStep);
  }
}
BENCHMARK(BM_SandboxStep_Engine)->Unit(benchmark::kMicrosecond);

void BM_SandboxStep_RawBullet(benchmark::State& state) {
  Sandbox sandbox;
  // The engine's sandbox only supplies the layout here; the timed loop works on the raw copy
  // alone.
  Mirror mirror(*sandbox.world);
  const btTransform playerAt = mirror.player->getWorldTransform();
  const btTransform neighbourAt = mirror.neighbour->getWorldTransform();
  std::size_t step = 0;
  for (auto _ : state) {
    ++step;
    const btVector3 by = toBt(shuffle(step));
    // The offset is applied to the starting origin and the rotation is kept, matching the engine's
    // side of the comparison.
    mirror.raw.move(*mirror.player, btTransform(playerAt.getBasis(), playerAt.getOrigin() + by));
    mirror.raw.move(*mirror.neighbour,
                    btTransform(neighbourAt.getBasis(), neighbourAt.getOrigin() + by));
    mirror.raw.step();
  }
}
BENCHMARK(BM_SandboxStep_RawBullet)->Unit(benchmark::kMicrosecond);

// --- a furnished house -------------------------------------------------------

// 2,000 boxes, each four levels down: house / 20 rooms / 5 pieces of
// furniture / 4 shelves / 5 props, with nothing moving.
constexpr int kRooms = 20, kFurniture = 5, kShelves = 4, kProps = 5;

GameObject& child(GameObject& parent, const char* name, const glm::vec3& at) {
  auto owned = std::make_unique<GameObject>(name, parent.world());
  owned->transform().setLocalPosition(at);
  return parent.addChild(std::move(owned));
}

void buildHouse(hc::World& world) {
  GameObject& house = world.createObject("House");
  // The tree is built switched off and enabled once at the end, when each collider already has its
  // place and size.
  house.SetActive(false);
  for (int r = 0; r < kRooms; ++r) {
    // Rooms form a grid five wide and four deep, 6 m apart. Room 7 lands at x = 12, z = 6; the
    // integer division picks the row.
    GameObject& room =
        child(house, "Room", {static_cast<float>(r % 5) * 6.0f, 0, static_cast<float>(r / 5) * 6});
    for (int f = 0; f < kFurniture; ++f) {
      GameObject& piece = child(room, "Furniture", {static_cast<float>(f) * 1.1f, 0, 0});
      for (int s = 0; s < kShelves; ++s) {
        // Offsets add up down the tree: room 7, piece 2, shelf 1, prop 3 ends at (14.2, 0.9, 7.2).
        GameObject& shelf = child(piece, "Shelf", {0, 0.3f + static_cast<float>(s) * 0.5f, 0});
        for (int p = 0; p < kProps; ++p)
          child(shelf, "Prop", {0, 0.1f, static_cast<float>(p) * 0.4f})
              .AddComponent<hc::BoxCollider>()
              .size = glm::vec3(0.2f);
      }
    }
  }
  house.SetActive(true);
}

void BM_HouseStatics_Engine(benchmark::State& state) {
  hc::World world;
  auto& physics = world.addSystem(std::make_unique<hc::PhysicsWorld>());
  buildHouse(world);
  // One step before the loop keeps first-time work out of the measurement.
  physics.fixedUpdate(world, hc::Time::kFixedStep);
  for (auto _ : state) physics.fixedUpdate(world, hc::Time::kFixedStep);
  state.counters["props"] = static_cast<double>(kRooms * kFurniture * kShelves * kProps);
}
BENCHMARK(BM_HouseStatics_Engine)->Unit(benchmark::kMicrosecond);

// The house's props as raw static objects; the world only lays them out.
void addRawHouse(RawBullet& raw) {
  // This world is gone when the function returns; the raw side keeps its own shapes and copied
  // placements.
  hc::World world;
  buildHouse(world);
  for (hc::BoxCollider* box : world.roots().front()->GetComponentsInChildren<hc::BoxCollider>())
    raw.addStatic(box->buildShape(box->transform().lossyScale()), placementOf(*box));
}

// The flag changes two things together: whether scenery starts asleep and whether each bounding
// box is refreshed per step.
void rawHouse(benchmark::State& state, bool defaults) {
  RawBullet raw(defaults);
  addRawHouse(raw);
  raw.step();
  for (auto _ : state) raw.step();
  // Counts the objects actually added, so it should agree with the engine benchmark's 20 * 5 * 4 *
  // 5 = 2,000.
  state.counters["props"] = static_cast<double>(raw.objects.size());
}

void BM_HouseStatics_RawBullet(benchmark::State& state) {
  rawHouse(state, false);
}
BENCHMARK(BM_HouseStatics_RawBullet)->Unit(benchmark::kMicrosecond);

// The same with Bullet's own settings: every bounding box refreshed per step.
void BM_HouseStatics_RawBulletDefaults(benchmark::State& state) {
  rawHouse(state, true);
}
BENCHMARK(BM_HouseStatics_RawBulletDefaults)->Unit(benchmark::kMicrosecond);

// --- a bubble flying through the furnished house ----------------------------

// A trigger sphere of 1 m on a body, so that it notices the static props,
// flown 5 cm a step along the shelves of the first two rooms and back to the
// start every 10 m: some twenty props inside it at a time.
constexpr float kBubbleRadius = 1.0f;

// Step 199 is at x = 9.95 and step 200 back at 0, so one step in 200 is a long jump. The height
// and depth run through the middle of the prop rows, which span z = 0 to 1.6.
glm::vec3 flightAt(std::size_t step) {
  return {static_cast<float>(step % 200) * 0.05f, 1.0f, 0.8f};
}

void BM_FlyingBubble_Engine(benchmark::State& state) {
  hc::World world;
  auto& physics = world.addSystem(std::make_unique<hc::PhysicsWorld>());
  buildHouse(world);
  GameObject& bubble = world.createObject("Bubble");
  bubble.SetActive(false);
  auto& sphere = bubble.AddComponent<hc::SphereCollider>();
  sphere.radius = kBubbleRadius;
  sphere.isTrigger = true;
  // Kinematic, so the bubble goes where the loop puts its transform and does not fall.
  bubble.AddComponent<hc::Rigidbody>().setKinematic(true);
  bubble.SetActive(true);
  physics.fixedUpdate(world, hc::Time::kFixedStep);
  std::size_t step = 0;
  for (auto _ : state) {
    bubble.transform().setPosition(flightAt(++step));
    physics.fixedUpdate(world, hc::Time::kFixedStep);
  }
}
BENCHMARK(BM_FlyingBubble_Engine)->Unit(benchmark::kMicrosecond);

void BM_FlyingBubble_RawBullet(benchmark::State& state) {
  RawBullet raw;
  addRawHouse(raw);
  // Passing true selects the mask that includes static objects; with the plain trigger mask the
  // props would not be asked for.
  btCollisionObject& bubble = raw.addTrigger(std::make_unique<btSphereShape>(kBubbleRadius),
                                             toBt(flightAt(0), glm::quat(1, 0, 0, 0)), true);
  raw.step();
  std::size_t step = 0;
  for (auto _ : state) {
    // The increment comes first, so the flight continues from the starting place at step 0 with x
    // = 0.05.
    raw.move(bubble, toBt(flightAt(++step), glm::quat(1, 0, 0, 0)));
    raw.step();
  }
}
BENCHMARK(BM_FlyingBubble_RawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
