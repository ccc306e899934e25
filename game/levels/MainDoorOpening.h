#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/LevelScript.h"

namespace hc {

// The opening that levels 13, 15 and 20 share: the main door's closed form
// shows only while the camera scene plays, and the main door used in play
// stays away during the scene and after it. Each level adds its own fields
// and what else its opening switches when it ends.
class MainDoorOpening : public LevelScript {
 public:
  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> MainDoor;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> OpenMainDoor;

  void Start() override;

 protected:
  // The level's own switches once the opening has ended.
  virtual void afterOpening() {}

  // The shared scene fields in their declared order; the level adds its own.
  template <class Level>
  static TypeBuilder<Level> addType(TypeRegistry& r, const char* name);

 private:
  Sequence Cutscene1Off();
};

template <class Level>
TypeBuilder<Level> MainDoorOpening::addType(TypeRegistry& r, const char* name) {
  TypeBuilder<Level> type = r.add<Level>(name);
  type.field("Player", &Level::Player)
      .field("Playerthings", &Level::Playerthings)
      .field("Enemy", &Level::Enemy)
      .field("MainDoor", &Level::MainDoor)
      .field("Cutscene1", &Level::Cutscene1)
      .field("Cutscene1Offtime", &Level::Cutscene1Offtime)
      .field("ClosedMainDoor", &Level::ClosedMainDoor)
      .field("OpenMainDoor", &Level::OpenMainDoor);
  return type;
}

// Levels 13 and 20, whose scripts do nothing but the opening: one script
// under two names.
template <class Level>
class MainDoorOnlyOf : public LevelScriptOf<Level, MainDoorOpening> {
 public:
  Handle<GameObject> LevelCompleteMagicEura;  // no step switches it

 protected:
  static void registerAs(TypeRegistry& r, const char* name) {
    MainDoorOpening::addType<Level>(r, name).field("LevelCompleteMagicEura",
                                                   &Level::LevelCompleteMagicEura);
  }
};

}  // namespace hc
