/*
 * Stages two camera scenes around a stretch of play without the neighbour. Start plays the first,
 * after which the player returns but Enemy stays hidden. The trigger volume then reaches the
 * script through its shared instance and calls CutScene2, whose sequence brings back the player,
 * the checkpoints and Enemy.
 */
#include "game/levels/Level18.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level18_CutScene1::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level18_CutScene1::Cutscene1Off);
  // Hidden outside the scene's own list, so Cutscene1Off has to show the same two objects itself.
  hide(ClosedUpperRoomRightDoor, ClosedUpperLeftRoom);
}

// The neighbour stays out of play until the second scene is over.
Sequence Level18_CutScene1::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  endCameraScene({Player, Playerthings}, Cutscene1);
  show(ClosedUpperRoomRightDoor, ClosedUpperLeftRoom);
}

void Level18_CutScene1::Update() {
  firstTimeAtCheckpointGoal(num, num1);
}

void Level18_CutScene1::CutScene2() {
  world().log().write("CutScene2On");
  // Enemy is still hidden after the opening, and listing it here keeps it out however the scene is
  // started. PlayerHideMagicEura is missing from CutScene2off's list, so it stays hidden once the
  // scene is over.
  startCameraScene({PlayerHideMagicEura, Enemy, Player, Playerthings}, Cutscene2,
                   &Level18_CutScene1::CutScene2off);
  emptyPlayerHands();
}

Sequence Level18_CutScene1::CutScene2off() {
  co_await Wait(Cutscene2Offtime);
  hide(Cutscene2);
  show(Player, Playerthings, CheckPoints, Enemy);
}

void Level18_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level18_CutScene1>("Level18_CutScene1")
      .field("Player", &Level18_CutScene1::Player)
      .field("Playerthings", &Level18_CutScene1::Playerthings)
      .field("Enemy", &Level18_CutScene1::Enemy)
      .field("Cutscene1", &Level18_CutScene1::Cutscene1)
      .field("Cutscene1Offtime", &Level18_CutScene1::Cutscene1Offtime)
      .field("Cutscene2", &Level18_CutScene1::Cutscene2)
      .field("Cutscene2Offtime", &Level18_CutScene1::Cutscene2Offtime)
      .field("MagicEuraForOil", &Level18_CutScene1::MagicEuraForOil)
      .field("PlayerHideMagicEura", &Level18_CutScene1::PlayerHideMagicEura)
      .field("CheckPoints", &Level18_CutScene1::CheckPoints)
      .field("ClosedUpperRoomRightDoor", &Level18_CutScene1::ClosedUpperRoomRightDoor)
      .field("ClosedUpperLeftRoom", &Level18_CutScene1::ClosedUpperLeftRoom)
      .field("num", &Level18_CutScene1::num)
      .readOnly("num1", &Level18_CutScene1::onceFlag)
      .method("CutScene2", &Level18_CutScene1::CutScene2);
}

void Level18_Cutscene2On::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  // With no script instance the entry does nothing.
  if (Level18_CutScene1* script = Level18_CutScene1::instance.get()) script->CutScene2();
}

void Level18_Cutscene2On::registerType(TypeRegistry& r) {
  r.add<Level18_Cutscene2On>("Level18_Cutscene2On");
}

}  // namespace hc
