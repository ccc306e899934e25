#pragma once

#include <cstdint>

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/BriefingScript.h"

namespace hc {

// A briefing script that keeps its level's checkpoint counter `num` (levels
// 2 and 10): at the fifth checkpoint dialogue 2 opens, once, and from then on
// the neighbour notices the player only close by.
template <class Derived>
class CheckpointBriefingOf : public BriefingScriptOf<Derived> {
 public:
  std::int32_t num = 0;

  void Update() override {
    this->checkpointCounter(num, num1, [this] { this->sayDialogue(2); });
  }
  std::int32_t onceFlag() const { return num1; }

 protected:
  static void registerAs(TypeRegistry& r, const char* name) {
    r.add<Derived>(name).field("num", &Derived::num).readOnly("num1", &Derived::onceFlag);
  }

 private:
  std::int32_t num1 = 1;
};

}  // namespace hc
