/*
 * Drives level 11 from its opening scene, through the password entry, to a chain of closing
 * scenes. Update keeps copying the entry's text into Password, and Check_Password compares that
 * copy; a match goes on to CutScene2, which opens the doors and starts the chain. Each closing
 * step waits for its scene's length before starting the next, and the last completes the level.
 */
#include "game/levels/Level11.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level11::Start() {
  registerInstance();
  hide(StoreRoomInterior);  // for good: no step shows it again
  startCameraScene({Player, Playerthings}, Cutscene1, &Level11::Cutscene1Off);
}

// The computer, the goal light and the neighbour were not in the list given to startCameraScene,
// yet they are shown here, so they join play when the opening ends.
Sequence Level11::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  show(Player, Playerthings, Computer, MagicEuraLight);
  hide(Cutscene1);
  show(Enemy);
}

void Level11::Update() {
  readEntry(LevelUnlockInputField, Password);
}

// Judges the text that Update last read, not the entry itself. A mismatch only writes to the log,
// so the entry stays open for another try.
void Level11::Check_Password() {
  if (Password != kPassword) return world().log().write("Wrong Password");
  world().log().write("Password Match");
  CutScene2();
}

// The neighbour leaves at once, so the player cannot be caught before the
// closing scenes; the doors stand open without their open forms.
void Level11::CutScene2() {
  world().log().write("CutScene2On");
  // The entry goes first, so the player cannot confirm again and start a second closing run from
  // it.
  hide(LevelUnlockInputField);
  for (const Handle<GameObject>* door :
       {&ClosedLowerRoomDoor, &ClosedMainDoor, &ClosedLeftUpperRoomDoor, &ClosedUpperRightRoomDoor,
        &ClosedUpperMostRightRoomDoor})
    openDoor(*door);
  hide(Enemy);
  StartSequence(CutScene2On());
}

// From here to the result the player and the controls stay out of play.
Sequence Level11::CutScene2On() {
  co_await Wait(kClosingDelay);
  hide(Player, Playerthings);
  show(Cutscene2);
  StartSequence(CutScene2off());
}

// Written out instead of using nextScene because PasswordText has to go together with the scene.
Sequence Level11::CutScene2off() {
  co_await Wait(Cutscene2Offtime);
  hide(PasswordText, Cutscene2);
  show(Cutscene3);
  StartSequence(CutScene3off());
}

// Has no co_await, so it is a plain function returning nextScene's sequence for the caller to
// start; the next two work the same way. With Cutscene3Offtime at 2, Cutscene4 replaces Cutscene3
// after two seconds.
Sequence Level11::CutScene3off() {
  return nextScene(Cutscene3Offtime, Cutscene3, Cutscene4, &Level11::CutScene4off);
}

Sequence Level11::CutScene4off() {
  return nextScene(Cutscene4Offtime, Cutscene4, Cutscene5, &Level11::CutScene5off);
}

Sequence Level11::CutScene5off() {
  return nextScene(Cutscene5Offtime, Cutscene5, Cutscene6, &Level11::CutScene6off);
}

// The handles are taken by value, so the coroutine keeps its own copies across the wait. The
// member pointer is called only after the wait, so the following step's timer starts once its
// scene is shown.
Sequence Level11::nextScene(float seconds, Handle<GameObject> ending, Handle<GameObject> starting,
                            Sequence (Level11::*then)()) {
  co_await Wait(seconds);
  hide(ending);
  show(starting);
  StartSequence((this->*then)());
}

// Ends the chain, so it has no scene to hand over to and leaves Cutscene6 shown.
Sequence Level11::CutScene6off() {
  co_await Wait(Cutscene6Offtime);
  completeLevel();
}

void Level11::registerType(TypeRegistry& r) {
  r.add<Level11>("Level11")
      .field("Player", &Level11::Player)
      .field("Playerthings", &Level11::Playerthings)
      .field("Enemy", &Level11::Enemy)
      .field("StoreRoomInterior", &Level11::StoreRoomInterior)
      .field("Cutscene1", &Level11::Cutscene1)
      .field("Cutscene1Offtime", &Level11::Cutscene1Offtime)
      .field("ClosedLowerRoomDoor", &Level11::ClosedLowerRoomDoor)
      .field("ClosedMainDoor", &Level11::ClosedMainDoor)
      .field("ClosedLeftUpperRoomDoor", &Level11::ClosedLeftUpperRoomDoor)
      .field("ClosedUpperRightRoomDoor", &Level11::ClosedUpperRightRoomDoor)
      .field("ClosedUpperMostRightRoomDoor", &Level11::ClosedUpperMostRightRoomDoor)
      .field("Cutscene2", &Level11::Cutscene2)
      .field("Cutscene3", &Level11::Cutscene3)
      .field("Cutscene4", &Level11::Cutscene4)
      .field("Cutscene5", &Level11::Cutscene5)
      .field("Cutscene6", &Level11::Cutscene6)
      .field("Cutscene2Offtime", &Level11::Cutscene2Offtime)
      .field("Cutscene3Offtime", &Level11::Cutscene3Offtime)
      .field("Cutscene4Offtime", &Level11::Cutscene4Offtime)
      .field("Cutscene5Offtime", &Level11::Cutscene5Offtime)
      .field("Cutscene6Offtime", &Level11::Cutscene6Offtime)
      .field("Computer", &Level11::Computer)
      .field("MagicEuraLight", &Level11::MagicEuraLight)
      .field("LevelUnlockInputField", &Level11::LevelUnlockInputField)
      .field("PasswordText", &Level11::PasswordText)
      .readOnly("Password", &Level11::password)
      .method("Check_Password", &Level11::Check_Password)
      .method("CutScene2", &Level11::CutScene2);
}

void Level11_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level11_CutScene1>("Level11_CutScene1")
      .field("Levelcomplete", &Level11_CutScene1::Levelcomplete);
}

}  // namespace hc
