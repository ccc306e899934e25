#pragma once

#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

namespace hc {

class TypeRegistry;

// The trigger of level 12's medicine goal. The player arriving there puts
// the medicine down at the goal (the held one goes, the hands are empty), shows the final goal
// marker and makes the neighbour chase from anywhere; in any level it then goes, so it acts once.
class CheckPlayerInMagicEura : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  // How far the neighbour notices the player once the medicine is down:
  // from anywhere in the house.
  static constexpr float kReachAfterMedicine = 2000.0f;

  Handle<GameObject> CameraLockTextBox;  // no step switches it
  Handle<GameObject> MedicineForLevel14;

  void OnTriggerEnter(GameObject& other) override;

  std::int32_t entryFlag() const { return num; }

 private:
  void handOverMedicine();

  std::int32_t num = 1;  // not read by any step
};

}  // namespace hc
