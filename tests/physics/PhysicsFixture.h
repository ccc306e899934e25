#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

namespace hc::test {

// Writes every physics callback it gets as "<own object> <event> <other object>".
class EventRecorder final : public Behaviour {
 public:
  explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(GameObject& other) override { write("enter", other); }
  void OnTriggerStay(GameObject& other) override { write("stay", other); }
  void OnTriggerExit(GameObject& other) override { write("exit", other); }
  void OnCollisionEnter(GameObject& other) override { write("hit", other); }

 private:
  void write(const char* what, GameObject& other) {
    log_.push_back(gameObject().name() + " " + what + " " + other.name());
  }
  std::vector<std::string>& log_;
};

// A world with physics, stepped one physics step per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  // Collider fields are read as a collider goes live, so objects are built
  // switched off and switched on when complete.
  GameObject& inactive(const std::string& name, const glm::vec3& position) {
    GameObject& o = world.createObject(name);
    o.SetActive(false);
    o.transform().setPosition(position);
    return o;
  }
  GameObject& box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                  bool trigger = false) {
    GameObject& o = inactive(name, position);
    auto& collider = o.AddComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    o.SetActive(true);
    return o;
  }
  Rigidbody& ball(const std::string& name, const glm::vec3& position, bool kinematic) {
    GameObject& o = inactive(name, position);
    o.AddComponent<SphereCollider>().radius = 0.5f;
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.setKinematic(kinematic);
    o.SetActive(true);
    return body;
  }
  EventRecorder& record(GameObject& o) { return o.AddComponent<EventRecorder>(events); }
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.step(Time::kFixedStep);
  }
  // The events of the next step only.
  std::vector<std::string> step() {
    events.clear();
    steps(1);
    return events;
  }

  World world;
  PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
  std::vector<std::string> events;
};

}  // namespace hc::test
