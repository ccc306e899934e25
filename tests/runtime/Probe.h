#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/World.h"

namespace hc::test {

// Writes each lifecycle call as "<object>:<step>" into a shared list, so a test
// compares call orders; the hooks let a test act from inside a step.
class Probe : public Behaviour {
 public:
  explicit Probe(std::vector<std::string>* calls) : calls_(calls) {}

  std::function<void(Probe&)> onAwake, onStart, onUpdate;
  int starts = 0;
  int updates = 0;

  void Awake() override { note("Awake", onAwake); }
  void OnEnable() override { note("OnEnable", nullptr); }
  void Start() override {
    ++starts;
    note("Start", onStart);
  }
  void Update() override {
    ++updates;
    note("Update", onUpdate);
  }
  void OnDisable() override { note("OnDisable", nullptr); }
  void OnDestroy() override { note("OnDestroy", nullptr); }

 private:
  void note(const char* step, const std::function<void(Probe&)>& hook) {
    calls_->push_back(gameObject().name() + ":" + step);
    if (hook) hook(*this);
  }
  std::vector<std::string>* calls_;
};

// Counts physics steps, per frame as well as in total.
class FixedStepCounter : public System {
 public:
  int total = 0;
  int thisFrame = 0;
  void earlyUpdate(World&) override { thisFrame = 0; }
  void fixedUpdate(World&, double step) override {
    lastStep = step;
    ++total;
    ++thisFrame;
  }
  double lastStep = 0.0;
};

struct WorldFixture {
  static constexpr double kFrame = 1.0 / 60.0;
  std::vector<std::string> calls;  // outlives the world, whose teardown still reports
  World world;

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // An object outside the world: its steps run when the test attaches it.
  static std::unique_ptr<GameObject> loose(std::string name, bool active = true) {
    auto o = std::make_unique<GameObject>(std::move(name));
    o->SetActive(active);
    return o;
  }
  Probe& probe(GameObject& o) { return o.AddComponent<Probe>(&calls); }
  void attach(std::unique_ptr<GameObject> root) {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(root));
    world.attachRoots(std::move(roots));
  }
};

}  // namespace hc::test
