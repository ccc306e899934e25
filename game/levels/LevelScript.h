#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/runtime/World.h"

namespace hc {

// What every level script does, written once. A level script lives in its
// level's object group (activated by LevelManager) and is its class's scene
// singleton: derive from LevelScriptOf<YourClass>, declare the scene fields
// your level uses (Player, Playerthings, Enemy, Cutscene1, Cutscene1Offtime,
// num, ...) and call registerInstance() on the first frame (level 1's script
// when created). Callers reach it through YourClass::instance after checking
// the current level.
//
//   void Start() override {
//     registerInstance();
//     hide(Player);
//     show(Cutscene1);
//     after(Cutscene1Offtime, [this] { show(Player); hide(Cutscene1); });
//   }
class LevelScript : public Behaviour {
 public:
  // The level as the progress store has it now.
  std::int32_t currentLevel() const;

 protected:
  LevelScript() = default;

  // The level's two endings, through the level flow controller; the first
  // ending of a level wins and later calls change nothing.
  void completeLevel();
  void loseLevel();
  // Opens dialogue pop-up 1 to 4; the game stands still until it is closed.
  void sayDialogue(int which);
  // Runs `action` once `seconds` of scaled game time have passed. Like every
  // timed sequence it ends, without acting, if this object is deactivated or
  // destroyed first; it stands still while the time scale is 0.
  void after(double seconds, std::function<void()> action);

  // Objects of the level: by scene reference, or by name (a '/' path) inside
  // this script's level group, so that levels may reuse names. A name that
  // is not there is logged and the step is left undone.
  void show(const Handle<GameObject>& object) { Activate(object); }
  void hide(const Handle<GameObject>& object) { Deactivate(object); }
  void show(std::string_view name) { setActive(name, true); }
  void hide(std::string_view name) { setActive(name, false); }
  GameObject* levelObject(std::string_view name) const;

  // Widens or narrows how far the neighbour notices the player: both chase
  // distances at once, since it falls back to the second after a chase.
  void setNeighbourReach(float distance);

 private:
  GameObject& levelGroup() const;
  void setActive(std::string_view name, bool active);
};

// The class-wide `instance` slot of one level script class. It keeps the last
// registered script and is never cleared: a caller checks the level first.
template <class Derived>
class LevelScriptOf : public LevelScript {
 public:
  static inline Handle<Derived> instance;

 protected:
  void registerInstance() { instance = static_cast<Derived*>(this); }
};

}  // namespace hc
