#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/runtime/World.h"

namespace hc {

// What every level script does, written once. A level script lives in its
// level's object group (activated by LevelManager) and is its class's scene
// singleton: derive from LevelScriptOf<YourClass>, declare the scene fields
// your level uses (Player, Playerthings, Enemy, Cutscene1, Cutscene1Offtime,
// num, ...) and call registerInstance() on the first frame (level 1's script
// when created). Callers reach it through YourClass::instance after checking
// the current level. A briefing script derives from BriefingScriptOf instead;
// levels that share their steps derive from LevelScriptOf<YourClass, Shared>
// with the shared steps in Shared (a LevelScript).
// Timed steps are coroutines named after what ends them:
//
//   void Start() override {
//     registerInstance();
//     startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level9::Cutscene1Off);
//   }
//   Sequence Cutscene1Off() {
//     co_await Wait(Cutscene1Offtime);
//     endCameraScene({Player, Playerthings, Enemy}, Cutscene1);
//   }
class LevelScript : public Behaviour {
 public:
  // The checkpoint chain's goal, and how near the neighbour must then be to
  // notice the player.
  static constexpr std::int32_t kCheckpointGoal = 5;
  static constexpr float kReachAfterCheckpoints = 3.0f;

  // The level as the progress store has it now.
  std::int32_t currentLevel() const;

 protected:
  LevelScript() = default;

  // Takes the class's `instance` slot (LevelScriptOf), so that steps shared
  // by several levels can start a level in full.
  virtual void registerInstance() = 0;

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

  // Objects of the level: by scene reference, switched one after the other
  // in the order given, or by name (a '/' path) inside this script's level
  // group, so that levels may reuse names. A name that is not there is
  // logged and the step is left undone.
  template <class... More>
  void show(const Handle<GameObject>& object, const More&... more) {
    Activate(object);
    (Activate(more), ...);
  }
  template <class... More>
  void hide(const Handle<GameObject>& object, const More&... more) {
    Deactivate(object);
    (Deactivate(more), ...);
  }
  void show(std::string_view name) { setActive(name, true); }
  void hide(std::string_view name) { setActive(name, false); }
  GameObject* levelObject(std::string_view name) const;

  // A door is two objects; opening it takes the closed form away first.
  // The form that goes sounds (its AudioSource: the closed one creaks open,
  // the open one shuts), unless it was not there to go. A door without an
  // open form stands open once its closed one is gone.
  void openDoor(const Handle<GameObject>& closed, const Handle<GameObject>& open = {});
  void closeDoor(const Handle<GameObject>& closed, const Handle<GameObject>& open);
  // The sound of a door form about to go, for a script that swaps the forms
  // in an order of its own.
  void soundDoorForm(const Handle<GameObject>& going);

  // A camera scene in its plain form. At its start `leaving` go out of play
  // in the order given (player, controls, neighbour and the props the scene
  // must not show), the scene is shown, and then its closing sequence
  // (Cutscene1Off, ...) is started; at its end `returning` come back into
  // play in the order given, then the scene goes.
  using ObjectRef = std::reference_wrapper<const Handle<GameObject>>;
  void startCameraScene(std::initializer_list<ObjectRef> leaving, const Handle<GameObject>& scene,
                        Sequence closing);
  void endCameraScene(std::initializer_list<ObjectRef> returning, const Handle<GameObject>& scene);

  // Puts `object` where `marker` stands (position only, it keeps facing its
  // own way); a navigation agent on it carries on from there.
  static void moveTo(const Handle<GameObject>& object, const Handle<GameObject>& marker);

  // Widens or narrows how far the neighbour notices the player: both chase
  // distances at once, since it falls back to the second after a chase.
  // Without an object: the neighbour of the `instance` slot; with one: the
  // neighbour component on that object.
  void setNeighbourReach(float distance);
  static void setNeighbourReach(const Handle<GameObject>& neighbour, float distance);
  // Sends the neighbour running to its flee point.
  void frightenNeighbour();
  // The player's hands go empty: the held item's hand object is hidden and
  // the hands take the empty pose.
  void emptyPlayerHands();

  // The checkpoint counter of a level with a checkpoint chain, every frame:
  // from the goal on (`num` >= 5) the first frame clears the once-flag `num1`
  // and runs `firstTime`, and every frame holds the neighbour's reach at 3,
  // so that any other write to it lasts one frame at most.
  void checkpointCounter(std::int32_t num, std::int32_t& num1,
                         const std::function<void()>& firstTime = {});
  // A code or password entry: while `panel` is in play, `text` takes what
  // the text input in it (on the panel or a child) holds now; true then.
  bool readEntry(const Handle<GameObject>& panel, std::string& text) const;

  // For levels that keep the counter without acting on it: true on the first
  // frame at the goal, which clears the once-flag.
  static bool firstTimeAtCheckpointGoal(std::int32_t num, std::int32_t& num1);

 private:
  GameObject& levelGroup() const;
  void setActive(std::string_view name, bool active);
  void swapDoor(const Handle<GameObject>& going, const Handle<GameObject>& coming);
};

// The class-wide `instance` slot of one level script class. It keeps the last
// registered script and is never cleared: a caller checks the level first.
template <class Derived, class Shared = LevelScript>
class LevelScriptOf : public Shared {
 public:
  static inline Handle<Derived> instance;

 protected:
  void registerInstance() final { instance = static_cast<Derived*>(this); }

  using LevelScript::startCameraScene;
  void startCameraScene(std::initializer_list<LevelScript::ObjectRef> leaving,
                        const Handle<GameObject>& scene, Sequence (Derived::*off)()) {
    startCameraScene(leaving, scene, (static_cast<Derived*>(this)->*off)());
  }
};

}  // namespace hc
