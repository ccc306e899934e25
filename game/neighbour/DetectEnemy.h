#pragma once

#include <cstdint>

#include "engine/runtime/World.h"
#include "game/core/TriggerReach.h"

namespace hc {

class Dialoges;
class TypeRegistry;

// The prank trap. The neighbour walking in gets the reaction of the level:
// fear (1, 4, 8, 9), the goal object with a dialogue (5, 11), the main door
// and fear (15), the checkpoint chain (17, and the trap goes), or capture in
// the rising bubble (6, 20). Anything else touching the trap loses the level,
// unless the neighbour has been in already (never in levels 1 and 4).
//
// The capture: the neighbour becomes the bubble's child, switched off and
// weightless, at the bubble's "TransformEnemy"; the bubble rises at 0.5 units
// per second for 1.3 s (stopMoveUpward), floats for 2 s, then vanishes with
// its own AudioSource's sound (the pop) and drops the neighbour, which runs
// on with its reach at 100 (BackGiveComponentToEnemy).
class DetectEnemy : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr float kFearReach = 2000.0f;
  static constexpr float kNearReach = 20.0f;
  static constexpr float kReachAfterRelease = 100.0f;
  static constexpr float kRiseSpeed = 0.5f;
  static constexpr double kRiseTime = 1.3;
  static constexpr double kFloatTime = 2.0;

  void Update() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerStay(GameObject& other) override;

  bool moveUpward() const { return MoveUpward; }
  Handle<GameObject> enemy() const { return Enemy; }
  bool touchPlayer() const { return isTouchPlayer; }
  std::int32_t dialogueOnce() const { return num; }

 private:
  void reactToNeighbour(GameObject& neighbour, std::int32_t level);
  void showGoal(const TriggerReach::Object& goal, void (Dialoges::*dialogue)());
  void frighten();
  void Capture(GameObject& neighbour);
  void switchNeighbour(GameObject& neighbour, bool on) const;
  void switchOffSphere() const;
  Sequence stopMoveUpward();
  Sequence BackGiveComponentToEnemy();
  std::int32_t level() const;

  bool MoveUpward = false;
  Handle<GameObject> Enemy;
  bool isTouchPlayer = false;
  std::int32_t num = 1;
};

}  // namespace hc
