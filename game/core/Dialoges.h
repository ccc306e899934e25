#pragma once

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// The level's story pop-ups. Opening one freezes the game (time scale 0)
// until the close button releases it. Only level 6 has a fourth pop-up.
class Dialoges : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<Dialoges> instance;

  Handle<GameObject> Dialouge1;
  Handle<GameObject> Dialouge2;
  Handle<GameObject> Dialouge3;
  Handle<GameObject> Dialouge4;

  void Awake() override { instance = this; }

  void Dialoge1On() { show(1); }
  void Dialoge2On() { show(2); }
  void Dialoge3On() { show(3); }
  void Dialoge4On();
  void Dialogesoff();

 private:
  static constexpr int kLevelWithFourthDialogue = 6;
  void show(int which);
  bool levelHasFourth() const;
};

}  // namespace hc
