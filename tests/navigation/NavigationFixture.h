#pragma once

#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/runtime/World.h"
#include "tests/navigation/TestHouse.h"

namespace hc {

using namespace navtest::house;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kReached = 0.3f;  // metres

namespace {
// Cases (declared in a test file's unnamed namespace) print as their names.
template <class Case>
requires requires(const Case& c) {
  c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}
}  // namespace

// The test house as a loaded scene: objects are made first, then the scene
// load builds the mesh, as the scene loader does it.
class NavigationFixture {
 public:
  NavMeshAgent& spawnAgent(const glm::vec3& at) {
    GameObject& o = world.createObject("Agent");
    o.transform().setPosition(at);
    return o.AddComponent<NavMeshAgent>();
  }
  // A climb from the floor beside the ledge up onto it (or, `downward`, a
  // link that starts on the ledge).
  GameObject& addLedgeLink(bool downward = false) {
    GameObject& o = world.createObject("LedgeLink");
    auto& link = o.AddComponent<OffMeshLink>();
    link.start = &child(o, "Start", downward ? kLedgeTop : kBelowLedge);
    link.end = &child(o, "End", downward ? kBelowLedge : kLedgeTop);
    return o;
  }
  GameObject& child(GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject& c = world.createObject(name);
    c.transform().setParent(&parent.transform());
    c.transform().setPosition(at);
    return c;
  }
  void loadScene() { world.notifySceneLoaded(); }
  void run(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) world.step(kFrame);
  }
  // Steps until the agent's object is within kReached of `target`, for at most `seconds`.
  bool walkTo(NavMeshAgent& agent, const glm::vec3& target, double seconds = 20.0) {
    agent.SetDestination(target);
    for (double t = 0.0; t < seconds; t += kFrame) {
      world.step(kFrame);
      if (glm::distance(agent.transform().position(), target) < kReached) return true;
    }
    return false;
  }
  static glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

  TriangleMesh geometry = navtest::twoRoomHouse();  // what the scene's colliders would give
  World world;
  NavigationSystem& nav =
      world.addSystem(std::make_unique<NavigationSystem>([this](World&) { return geometry; }));
  NavigationFixture() { world.provide<NavObstacles>(&nav); }
};

}  // namespace hc
