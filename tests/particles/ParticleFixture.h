#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace hc::test {

// Writes "<own object> hit <other object>" for each particle collision it gets.
class ParticleHitRecorder final : public Behaviour {
 public:
  explicit ParticleHitRecorder(std::vector<std::string>& log) : log_(log) {}
  void OnParticleCollision(GameObject& other) override {
    log_.push_back(gameObject().name() + " hit " + other.name());
    if (then) then(other);
  }
  std::function<void(GameObject&)> then;  // what the test does inside the callback

 private:
  std::vector<std::string>& log_;
};

// A world with physics and particles, stepped one physics step per frame.
class ParticleFixture : public ::testing::Test {
 protected:
  // Built inactive so every field is set before it goes live, as a scene does it.
  ParticleSystem& emitter(const std::string& name, const glm::vec3& position,
                          const std::function<void(ParticleSystem&)>& setUp) {
    GameObject& o = world.createObject(name);
    o.SetActive(false);
    o.transform().setPosition(position);
    ParticleSystem& system = o.AddComponent<ParticleSystem>();
    system.randomSeed = 7;
    setUp(system);
    o.SetActive(true);
    return system;
  }
  GameObject& box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    GameObject& o = world.createObject(name);
    o.SetActive(false);
    o.transform().setPosition(position);
    o.AddComponent<BoxCollider>().size = size;
    o.SetActive(true);
    return o;
  }
  ParticleHitRecorder& record(GameObject& o) { return o.AddComponent<ParticleHitRecorder>(hits); }
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.step(Time::kFixedStep);
  }
  std::vector<std::string> step() {
    hits.clear();
    steps(1);
    return hits;
  }

  World world;
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
  ParticleSimulation& simulation = world.addSystem(std::make_unique<ParticleSimulation>());
  std::vector<std::string> hits;
};

}  // namespace hc::test
