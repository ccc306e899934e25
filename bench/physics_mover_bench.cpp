// A capsule walking up and down a flight of stairs and along a wall, one
// move per iteration: the game's capsule mover against Bullet's own
// kinematic character controller doing the same walk among the same boxes.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;

struct Box {
  glm::vec3 center, size;
};

// A floor, eight 0.2 m steps on 0.3 m treads climbing towards -z from
// z = -1 to a landing, and a wall along the walk's side.
std::vector<Box> stairsRoom() {
  // The floor's top lies at y = 0. The wall's near face is at x = 0.9, so a capsule of radius 0.4
  // starting at x = 0 meets it after 0.5 m sideways.
  std::vector<Box> boxes{{{0, -0.5f, 0}, {20, 1, 20}}, {{1.0f, 1.5f, -2}, {0.2f, 3, 12}}};
  for (int i = 1; i <= 8; ++i) {
    const float depth = i == 8 ? 3.0f : 0.3f;
    const float front = -1.0f - static_cast<float>(i - 1) * 0.3f;
    // Each box stands on the floor and reaches up to its own tread: for i = 3 the front is z =
    // -1.6, the centre z = -1.75 and the top y = 0.6.
    boxes.push_back({{0, i * 0.1f, front - depth / 2}, {3, i * 0.2f, depth}});
  }
  return boxes;
}

// Up the stairs for two seconds, back down for two, brushing the wall.
glm::vec3 walkAt(int frame) {
  // Two seconds at 2 m/s is 4 m, enough from z = 0 to pass the landing's edge at z = -3.1. The
  // sideways part keeps its sign both ways, so the capsule goes on pressing into the wall.
  const float along = (frame / 120) % 2 == 0 ? -2.0f : 2.0f;
  return glm::vec3(0.3f, 0, along) * kFrame;
}

void BM_CapsuleMoverStairs(benchmark::State& state) {
  hc::World world;
  world.addSystem(std::make_unique<hc::PhysicsWorld>());
  for (const Box& b : stairsRoom()) {
    hc::GameObject& o = world.createObject("Box");
    o.SetActive(false);
    o.transform().setPosition(b.center);
    o.AddComponent<hc::BoxCollider>().size = b.size;
    o.SetActive(true);
  }
  hc::GameObject& player = world.createObject("Player");
  player.SetActive(false);
  auto& mover = player.AddComponent<hc::CharacterController>();
  mover.radius = kRadius;
  mover.height = kHeight;
  mover.center = {0, kHeight / 2, 0};
  player.SetActive(true);
  world.step(hc::Time::kFixedStep);
  int frame = 0;
  for (auto _ : state) {
    // walkAt is level, so 5 cm of downward travel is added by hand to hold the capsule to the
    // treads on the way down.
    mover.Move(walkAt(frame++) + glm::vec3(0, -0.05f, 0));
    benchmark::DoNotOptimize(mover.isGrounded());
  }
}
BENCHMARK(BM_CapsuleMoverStairs);

void BM_BulletCharacterStairs(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btGhostPairCallback ghostPairs;
  // Bullet fills a ghost object's overlap list through this callback; without it the character
  // would find no boxes to collide with.
  broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (const Box& b : stairsRoom()) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) / 2));
    objects.push_back(std::make_unique<btCollisionObject>());
    objects.back()->setCollisionShape(shapes.back().get());
    objects.back()->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
    // The dynamics world's default arguments file the box under StaticFilter, the group that the
    // character's mask asks for.
    world.addCollisionObject(objects.back().get());
  }
  // Bullet's capsule height excludes the round caps: 1.8 - 2 * 0.4 = 1.0.
  btCapsuleShape capsule(kRadius, kHeight - 2 * kRadius);
  btPairCachingGhostObject ghost;
  ghost.setCollisionShape(&capsule);
  ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
  ghost.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, kHeight / 2, 0)));
  world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                           btBroadphaseProxy::StaticFilter);
  // The 0.3 m step height clears the 0.2 m risers.
  btKinematicCharacterController character(&ghost, &capsule, 0.3f, btVector3(0, 1, 0));
  world.addAction(&character);
  int frame = 0;
  for (auto _ : state) {
    const glm::vec3 step = walkAt(frame++);
    character.setWalkDirection(btVector3(step.x, step.y, step.z));
    // Calling the action directly leaves the rest of a world step out of the timing. The walk
    // direction is a displacement per step, so walkAt's result fits unscaled.
    character.updateAction(&world, kFrame);
    benchmark::DoNotOptimize(character.onGround());
  }
  // The world holds plain pointers and is destroyed after these locals, so they must be taken out
  // of it first.
  world.removeAction(&character);
  world.removeCollisionObject(&ghost);
  for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_BulletCharacterStairs);

}  // namespace

BENCHMARK_MAIN();
