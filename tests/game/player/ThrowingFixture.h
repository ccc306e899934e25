#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ThrowingHands.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {

// scenes/throwing.json on the real runtime and physics. A hand object is shown
// the way the look-at loop does it when an item's sequence completes (it is
// switched on and becomes the hand object); what a throw or a drop asks of
// the hands is recorded in `handSteps`.
class ThrowingFixture : public GameplayFixture {
 protected:
  void TearDown() override {
    ThrowingHands::handObject = nullptr;
    ThrowingHands::hideThrowControl = nullptr;
    ThrowingHands::clearAfterThrow = nullptr;
    ThrowingHands::clearAfterDrop = nullptr;
    GameplayFixture::TearDown();
  }

  void start(int level = 3) {
    if (!game_) makeGame();
    ThrowingHands::handObject = [this] { return held.get(); };
    ThrowingHands::hideThrowControl = [this] { handSteps.push_back("hide throw control"); };
    ThrowingHands::clearAfterThrow = [this] { handSteps.push_back("ThrowObject"); };
    ThrowingHands::clearAfterDrop = [this] { handSteps.push_back("ThrowObjects"); };
    store().setInt("level", level);
    load(std::string(HC_PLAYER_FIXTURES) + "/throwing.json");
    world().log().clear();
  }

  GameObject& object(const std::string& path) {
    GameObject* o = world().findPath(path);
    if (!o) throw std::runtime_error("the fixture has no object " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  static std::string hand(const std::string& name) { return "Player/Camera/Hands/" + name; }
  GameObject& show(const std::string& name) {
    GameObject& shown = object(hand(name));
    shown.SetActive(true);
    held = &shown;
    return shown;
  }

  // The world copies of a template now in the scene.
  std::vector<GameObject*> copies(const std::string& name) {
    std::vector<GameObject*> out;
    for (const auto& root : world().roots())
      if (root->name() == name && root->activeInHierarchy()) out.push_back(root.get());
    return out;
  }
  static Rigidbody& body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

  ScriptedInput& input() { return game_->input().scripted(); }
  static InputControl fire() { return InputControl::button(InputButton::Fire1); }

  Handle<GameObject> held;
  std::vector<std::string> handSteps;
};

}  // namespace hc::test
