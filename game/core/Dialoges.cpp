/*
 * Opens a pop-up by setting the first three on every call, so the one open before is closed
 * without having to be remembered. The world's time scale carries the freeze: 0 from the moment
 * one opens, 1 after Dialogesoff().
 */
#include "game/core/Dialoges.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Preferences.h"

namespace hc {

bool Dialoges::levelHasFourth() const {
  return Preferences::Instance(world()).Level() == kLevelWithFourthDialogue;
}

// For `which` 2 the first three become off, on, off.
void Dialoges::show(int which) {
  world().time().setTimeScale(0.0f);
  SetActive(Dialouge1, which == 1);
  SetActive(Dialouge2, which == 2);
  SetActive(Dialouge3, which == 3);
  // The fourth handle is touched only in the level that has such a pop-up.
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
  // Sets a fixed 1 and does not restore an earlier scale, so a slowed game would return to full
  // speed.
  world().time().setTimeScale(1.0f);
  Deactivate(Dialouge1);
  Deactivate(Dialouge2);
  Deactivate(Dialouge3);
  if (levelHasFourth()) Deactivate(Dialouge4);
}

void Dialoges::registerType(TypeRegistry& r) {
  r.add<Dialoges>("Dialoges")
      .field("Dialouge1", &Dialoges::Dialouge1)
      .field("Dialouge2", &Dialoges::Dialouge2)
      .field("Dialouge3", &Dialoges::Dialouge3)
      .field("Dialouge4", &Dialoges::Dialouge4)
      .method("Dialoge1On", &Dialoges::Dialoge1On)
      .method("Dialoge2On", &Dialoges::Dialoge2On)
      .method("Dialoge3On", &Dialoges::Dialoge3On)
      .method("Dialoge4On", &Dialoges::Dialoge4On)
      .method("Dialogesoff", &Dialoges::Dialogesoff);
}

}  // namespace hc
