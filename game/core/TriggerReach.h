#pragma once

#include <cstdint>
#include <functional>

namespace hc {

class GameObject;

// The few fields and operations of level scripts and of the player's
// interactions that the shared triggers (checkpoints, goal volumes, traps)
// reach. Those modules build on core and the neighbour, so the triggers
// cannot name their classes; each reach is wired to its class's `instance`
// slot by the module that has the class, when it registers its types
// (game/levels/TriggerReaches.cpp). An unwired reach, like an empty slot,
// leaves its step undone. The triggers test the level number first, as they
// would before reading a slot.
struct TriggerReach {
  using Counter = std::function<std::int32_t*()>;
  using Operation = std::function<void()>;
  using Object = std::function<GameObject*()>;

  // The checkpoint counters `num` (CheckPoint).
  static inline Counter level2Num, level10Num, level16Num, level17Num, level18Num, level21Num,
      level22Num;
  // Where a goal volume hands over instead of completing (LevelCompletePlayer).
  static inline Operation level10CutScene2, level17CutScene2, level23CutScene3, level25CountTrigger;
  // What the prank trap shows or opens (DetectEnemy).
  static inline Object level5Levelcomplete, level6LevelCompleteMagicEura, level11Levelcomplete,
      level17CheckPoints;
  static inline Operation level15OpenDoorsMain;
  // PlayerInteractions.instance.IsLevel7DoorClosed (DetectEnemy1).
  static inline std::function<void(bool)> setLevel7DoorClosed;
  // Switches off the growth (IncreaseBubbleSize) of a bubble that has caught
  // the neighbour.
  static inline std::function<void(GameObject& bubble)> stopBubbleGrowth;

  static void call(const Operation& op) {
    if (op) op();
  }
  static GameObject* get(const Object& object) { return object ? object() : nullptr; }
  static std::int32_t* get(const Counter& counter) { return counter ? counter() : nullptr; }
};

}  // namespace hc
