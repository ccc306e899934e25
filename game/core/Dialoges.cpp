#include "game/core/Dialoges.h"

#include "game/core/Preferences.h"

namespace hc {

bool Dialoges::levelHasFourth() const {
  return Preferences::Instance().Level() == kLevelWithFourthDialogue;
}

void Dialoges::show(int which) {
  world().time().setTimeScale(0.0f);
  SetActive(Dialouge1, which == 1);
  SetActive(Dialouge2, which == 2);
  SetActive(Dialouge3, which == 3);
  if (levelHasFourth()) Deactivate(Dialouge4);
}

void Dialoges::Dialoge4On() {
  world().time().setTimeScale(0.0f);
  Deactivate(Dialouge1);
  Deactivate(Dialouge2);
  Deactivate(Dialouge3);
  Activate(Dialouge4);
}

void Dialoges::Dialogesoff() {
  world().time().setTimeScale(1.0f);
  Deactivate(Dialouge1);
  Deactivate(Dialouge2);
  Deactivate(Dialouge3);
  if (levelHasFourth()) Deactivate(Dialouge4);
}

}  // namespace hc
