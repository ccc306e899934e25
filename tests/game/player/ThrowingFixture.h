#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Firing.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"
#include "tests/game/core/GameplayFixture.h"
#include "tests/game/player/ObjectLookup.h"

namespace hc::test {

// scenes/throwing.json on the real runtime and physics. `hold` puts an item
// in the hands the way its pick-up sequence ends: the hand object shown and
// made the hand object, the throw key ready and a gun armed.
class ThrowingFixture : public GameplayFixture {
 protected:
  void start(int level = 3) {
    if (!game_) makeGame();
    store().setInt("level", level);
    load(std::string(HC_PLAYER_FIXTURES) + "/throwing.json");
    world().log().clear();
  }

  GameObject& object(const std::string& path) { return objectAt(world(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(world(), path);
  }
  static std::string hand(const std::string& name) { return "Player/Camera/Hands/" + name; }
  PlayerInteractions& hands() { return *PlayerInteractions::instance; }
  SC_FPSController& controller() { return *SC_FPSController::instance; }

  GameObject& hold(const std::string& name) {
    GameObject& shown = object(hand(name));
    shown.SetActive(true);
    hands().HasObjectInHand = true;
    hands().HandObject = &shown;
    Activate(hands().ThrowButton);
    controller().HandObjectThrow = true;
    if (auto* gun = shown.GetComponent<Firing>()) gun->isGunInHand = true;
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
};

}  // namespace hc::test
