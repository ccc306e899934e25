// 5,000 live particles in the sandbox house: the engine's particle step, and
// its collision pass beside the same rays through Bullet's own ray test.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "engine/particles/ParticleCollisions.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MathUtil.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class HitCounter final : public hc::Behaviour {
 public:
  void OnParticleCollision(hc::GameObject&) override { ++hits; }
  long hits = 0;
};

// The sandbox with a wide spray in the left room:
// 2,500 a second living 2 s, thrown up and out so they land on the floor,
// the table and the walls.
struct SprayInSandbox {
  SprayInSandbox() {
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "housecaper-particles-bench";
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
    game->start("Sandbox");
    game->frame(kFrame);
    hc::World& world = game->world();
    hc::GameObject& o = world.createObject("Spray");
    o.SetActive(false);
    o.transform().setPosition({-4.0f, 1.5f, 1.5f});
    o.transform().setRotation(hc::eulerDegrees({60.0f, 0.0f, 0.0f}));
    spray = &o.AddComponent<hc::ParticleSystem>();
    spray->maxParticles = 6000;
    spray->rateOverTime = 2500.0f;
    spray->startLifetime = 2.0f;
    spray->startSpeed = 4.0f;
    spray->shapeAngle = 60.0f;
    spray->gravityModifier = 1.0f;
    spray->bounce = 0.3f;
    counter = &o.AddComponent<HitCounter>();
    o.SetActive(true);
    for (int i = 0; i < 200; ++i) game->frame(kFrame);  // up to its steady count
    simulation = world.service<hc::ParticleSimulation>();
    physics = world.service<hc::PhysicsWorld>();
  }
  std::unique_ptr<hc::Game> game;
  hc::ParticleSystem* spray = nullptr;
  HitCounter* counter = nullptr;
  hc::ParticleSimulation* simulation = nullptr;
  hc::PhysicsWorld* physics = nullptr;
};

// The paths of the next step before its collision pass: the input of the
// collision work measured below.
std::vector<hc::Particle> nextPaths(const SprayInSandbox& sandbox) {
  std::vector<hc::Particle> paths = sandbox.spray->particles();
  const glm::vec3 gravity = sandbox.physics->gravity() * sandbox.spray->gravityModifier;
  const float step = static_cast<float>(hc::Time::kFixedStep);
  for (hc::Particle& p : paths) {
    p.previous = p.position;
    p.velocity += gravity * step;
    p.position += p.velocity * step;
  }
  return paths;
}

// One physics step of every particle system: ageing, emission, motion,
// collisions and the callbacks.
void BM_ParticleStep5k_Sandbox(benchmark::State& state) {
  SprayInSandbox sandbox;
  hc::World& world = sandbox.game->world();
  const long hitsBefore = sandbox.counter->hits;
  for (auto _ : state) sandbox.simulation->fixedUpdate(world, hc::Time::kFixedStep);
  state.counters["particles"] = sandbox.simulation->particleCount();
  state.counters["callbacks_per_step"] =
      double(sandbox.counter->hits - hitsBefore) / double(state.iterations());
}
BENCHMARK(BM_ParticleStep5k_Sandbox)->Unit(benchmark::kMicrosecond);

// The collision pass alone, on one step's 5,000 particle paths; the paths are
// copied back before each pass, in this benchmark and the next alike.
void BM_ParticleCollisions5k_Engine(benchmark::State& state) {
  SprayInSandbox sandbox;
  const std::vector<hc::Particle> paths = nextPaths(sandbox);
  std::vector<hc::Particle> work;
  hc::ParticleCollisions collisions(sandbox.physics->queries());
  std::vector<hc::GameObject*> hitObjects;
  std::vector<hc::ParticleLanding> landings;
  long hits = 0;
  for (auto _ : state) {
    work = paths;
    hitObjects.clear();
    landings.clear();
    collisions.resolve(work, hc::QueryFilter{~0u, &sandbox.spray->gameObject()},
                       hc::ParticleBounce{}, hitObjects, landings);
    for (std::size_t i = 0; i < work.size(); ++i) hits += work[i].position != paths[i].position;
  }
  state.counters["paths"] = double(paths.size());
  state.counters["hits_per_pass"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_ParticleCollisions5k_Engine)->Unit(benchmark::kMicrosecond);

// A Bullet collision world with the sandbox's live boxes.
struct RawBoxes {
  explicit RawBoxes(const hc::World& world) {
    for (const auto& root : world.roots())
      for (hc::BoxCollider* box : root->GetComponentsInChildren<hc::BoxCollider>()) {
        if (!box->isActiveAndEnabled() || box->isTrigger) continue;
        const glm::vec3 half = box->size * box->transform().lossyScale() * 0.5f;
        shapes.push_back(std::make_unique<btBoxShape>(hc::toBt(half)));
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(shapes.back().get());
        objects.back()->setWorldTransform(hc::toBt(box->worldCenter(), box->worldRotation()));
        collisionWorld.addCollisionObject(objects.back().get());
      }
    collisionWorld.updateAabbs();
  }
  ~RawBoxes() {
    for (auto& o : objects) collisionWorld.removeCollisionObject(o.get());
  }
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld collisionWorld{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// The same paths as closest-hit rays through btCollisionWorld::rayTest.
void BM_ParticleCollisions5k_RawBullet(benchmark::State& state) {
  SprayInSandbox sandbox;
  const std::vector<hc::Particle> paths = nextPaths(sandbox);
  std::vector<hc::Particle> work;
  RawBoxes raw(sandbox.game->world());
  long hits = 0;
  for (auto _ : state) {
    work = paths;
    for (hc::Particle& p : work) {
      if (p.previous == p.position) continue;
      const btVector3 from = hc::toBt(p.previous), to = hc::toBt(p.position);
      btCollisionWorld::ClosestRayResultCallback callback(from, to);
      raw.collisionWorld.rayTest(from, to, callback);
      if (!callback.hasHit()) continue;
      p.position = hc::toGlm(callback.m_hitPointWorld);
      ++hits;
    }
  }
  state.counters["paths"] = double(paths.size());
  state.counters["hits_per_pass"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_ParticleCollisions5k_RawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
