#pragma once

#include <functional>

namespace hc {

class AudioSource;
class GameObject;

// The level scripts' objects and operations that the player's items, doors,
// switch, fire alarm and oil set off. Level scripts build on the player, so
// the player's components cannot name their classes; each reach is wired to
// its script's `instance` slot by the levels module when it registers its types
// (game/levels/TriggerReaches.cpp). An unwired reach, like an empty slot,
// leaves its step undone.
struct InteractionReach {
  using Object = std::function<GameObject*()>;
  using Sound = std::function<AudioSource*()>;
  using Operation = std::function<void()>;

  // Items (taking them).
  static inline Object level3Levelcomplete;            // the napkin
  static inline Object level12LevelCompleteMagicEura;  // the torch at level 12
  static inline Object level12MagicEuraLight;          // the medicine
  static inline Object level18MagicEuraForOil;         // the oil pump at level 18
  static inline Object level19MagicEuraForPowder;      // the powder
  static inline Object level24LevelCompleteMagicEura;  // the torch at level 24
  // Doors, switch and fire alarm.
  static inline Object level7LevelCompleteMagicEura;  // the fire alarm at level 7
  static inline Sound level7SchoolBell;
  static inline Operation level7EarthQuakke;
  static inline Object level10Kids;    // the store-room door at level 10, once
  static inline Object level17FryPan;  // the switch
  static inline Object level23OffMeshLink, level23MagicEura;  // the lower door
  // Oil on the floor at level 18 swaps the oil marker for the hiding place.
  static inline Object level18PlayerHideMagicEura;

  static void activate(const Object& object);
  static GameObject* get(const Object& object) { return object ? object() : nullptr; }
  static void play(const Sound& sound);
  static void call(const Operation& op) {
    if (op) op();
  }
};

}  // namespace hc
