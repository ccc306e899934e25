#pragma once

#include <cstdint>

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// A character that walks after the player, a fixed step per frame, and
// idles once close. The level's goal counter calls CheckKid: the first two
// calls let it come closer and, 2 s after each, make it wave goodbye instead
// of following.
class PlayerFollower : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<PlayerFollower> instance;

  Handle<GameObject> ThePlayer;
  float AllowDistance = 0.0f;
  Handle<GameObject> TheNpc;  // the model whose animator plays "run", "idle" and "bye"
  float FollowSpeed = 0.0f;   // world units per frame, not scaled by the frame time

  void Start() override;
  void Update() override;
  void CheckKid();

  float currentFollowSpeed() const { return currentfollow_Speed; }
  std::int32_t checks() const { return num; }
  std::int32_t goodbyes() const { return numm; }

 private:
  void animate(bool run, bool idle, bool bye) const;
  Sequence AllowThisObject();

  float currentfollow_Speed = 0.0f;
  std::int32_t num = 0;
  std::int32_t numm = 0;
};

}  // namespace hc
