// The look-at loop's frame step with the 24 interaction tags in view, beside
// Bullet's own closest-hit ray over the same boxes.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"
#include "game/player/PlayerInteractions.h"

namespace {

using hc::World;

constexpr std::array<const char*, 24> kTags = {
    "Apple",         "CocaCola",    "Powder",        "Plates",      "Torch",   "Battery",
    "FryPan",        "Medicine",    "BubbleGun",     "LaserGun",    "OilPump", "WaterGUn",
    "StoreKeyWhite", "StoreKeyRed", "StoreKeyGreen", "DoorWithKey", "Switch",  "SimpleDoor",
    "StoreRoomDoor", "LowerDoor",   "FireAlaram",    "Napkin",      "Map",     "WaterBottle"};
constexpr float kEyeHeight = 1.6f;
constexpr float kDistance = 2.0f;
constexpr float kBoxSize = 0.25f;
constexpr float kStepDegrees = 4.0f;  // between neighbouring boxes, seen from the eye

float headingDegrees(std::size_t i) {
  return (static_cast<float>(i) - 11.5f) * kStepDegrees;
}

// Where the i-th box stands: on an arc in front of the eye, looking along -z.
glm::vec3 boxPosition(std::size_t i) {
  const float heading = glm::radians(headingDegrees(i));
  return {std::sin(heading) * kDistance, kEyeHeight, -std::cos(heading) * kDistance};
}

void addBox(World& world, const std::string& tag, const glm::vec3& position,
            const glm::vec3& size) {
  hc::GameObject& o = world.createObject(tag);
  o.SetActive(false);
  o.setTag(tag);
  o.transform().setPosition(position);
  o.AddComponent<hc::BoxCollider>().size = size;
  o.SetActive(true);
}

// The player with its camera and the loop, a floor and the 24 boxes; the
// camera turns to the next box each frame, so every tag's place in the test
// order is paid for in turn.
void BM_LookAtFrame_24TaggedInView(benchmark::State& state) {
  World world;
  world.log().setRetain(false);  // the prompt's line is written every frame
  world.addSystem(std::make_unique<hc::PhysicsWorld>());
  world.addSystem(std::make_unique<hc::Input>());
  addBox(world, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  for (std::size_t i = 0; i < kTags.size(); ++i)
    addBox(world, kTags[i], boxPosition(i), glm::vec3(kBoxSize));
  hc::GameObject& player = world.createObject("Player");
  hc::GameObject& camera = world.createObject("Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, kEyeHeight, 0});
  auto& loop = player.AddComponent<hc::PlayerInteractions>();
  world.step(hc::Time::kFixedStep);  // the loop's first frame, the boxes in the physics world

  std::vector<glm::quat> turns;
  for (std::size_t i = 0; i < kTags.size(); ++i)
    turns.push_back(glm::angleAxis(glm::radians(-headingDegrees(i)), hc::kUp));
  std::size_t next = 0, prompts = 0;
  for (auto _ : state) {
    camera.transform().setLocalRotation(turns[next]);
    next = (next + 1) % turns.size();
    loop.Update();
    if (loop.hit.gameObject) ++prompts;
  }
  state.counters["hits"] =
      benchmark::Counter(static_cast<double>(prompts) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LookAtFrame_24TaggedInView)->Unit(benchmark::kMicrosecond);

// The same boxes and rays straight on a Bullet collision world.
void BM_RawBulletRay_24TaggedInView(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld collisionWorld(&dispatcher, &broadphase, &configuration);
  btBoxShape floorShape(btVector3(20, 0.5f, 20));
  btBoxShape boxShape(btVector3(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2));
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  const auto add = [&](btCollisionShape& shape, const glm::vec3& at) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    object->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    collisionWorld.addCollisionObject(object.get());
    objects.push_back(std::move(object));
  };
  add(floorShape, {0, -0.5f, 0});
  for (std::size_t i = 0; i < kTags.size(); ++i) add(boxShape, boxPosition(i));
  collisionWorld.updateAabbs();

  const btVector3 eye(0, kEyeHeight, 0);
  std::vector<btVector3> ends;
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    const float heading = glm::radians(headingDegrees(i));
    ends.push_back(eye + btVector3(std::sin(heading), 0, -std::cos(heading)) * 10.0f);
  }
  std::size_t next = 0, hits = 0;
  for (auto _ : state) {
    btCollisionWorld::ClosestRayResultCallback result(eye, ends[next]);
    collisionWorld.rayTest(eye, ends[next], result);
    next = (next + 1) % ends.size();
    if (result.hasHit()) ++hits;
  }
  state.counters["hits"] =
      benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RawBulletRay_24TaggedInView)->Unit(benchmark::kMicrosecond);

}  // namespace
