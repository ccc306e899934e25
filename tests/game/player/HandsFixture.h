#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/MinimapIcon.h"
#include "game/core/Dialoges.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {

// The player's hands in the small room of scenes/hands.json, at a stored
// level. Objects to look at are put in front of the camera by the test.
class HandsFixture : public GameplayFixture {
 protected:
  // Straight ahead of the camera, two metres away.
  static constexpr glm::vec3 kAhead{0.0f, 1.62f, -2.0f};

  void start(int level = 1) {
    makeGame();
    store().setInt("level", level);
    load(std::string(HC_PLAYER_FIXTURES) + "/hands.json");
    closeDialogue();  // the briefing scripts' dialogue 1
    world().log().clear();
  }

  PlayerInteractions& hands() { return *PlayerInteractions::instance; }
  SC_FPSController& controller() { return *SC_FPSController::instance; }
  ScriptedInput& input() { return game_->input().scripted(); }

  // A box with `tag`, a sound and a minimap icon, as the house's items are.
  GameObject& place(const std::string& tag, const glm::vec3& at = kAhead) {
    GameObject& o = world().createObject(tag);
    o.SetActive(false);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.AddComponent<BoxCollider>().size = glm::vec3(0.3f);
    o.AddComponent<AudioSource>().playOnAwake = false;
    o.AddComponent<MinimapIcon>();
    o.SetActive(true);
    frames(1);  // the physics world sees it from the next step
    return o;
  }
  // F goes down in the next frame.
  void pressF() {
    input().press(InputControl::key(VirtualKey::F));
    frames(1);
  }
  // Looks at a new object with `tag` and presses F.
  GameObject& take(const std::string& tag) {
    GameObject& o = place(tag);
    pressF();
    return o;
  }
  void closeDialogue() {
    Dialoges::instance->Dialogesoff();
    frames(1);
  }
  bool promptShown() { return active("Controls/PickUp"); }
  bool shown(const std::string& hand) { return active("Player/Camera/Hands/" + hand); }
};

}  // namespace hc::test
