#pragma once

#include <string>
#include <string_view>

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 11's staging script. After the opening camera scene the computer,
// a goal light and the neighbour come into play; the right password typed
// into the entry opens five doors, sends the neighbour away and plays five
// closing scenes, after which the level is complete.
class Level11 : public LevelScriptOf<Level11> {
 public:
  static void registerType(TypeRegistry& r);

  // Compared exactly: case and blanks count.
  static constexpr std::string_view kPassword = "Grape 314 Lanterns";
  // From the match to the first closing scene.
  static constexpr double kClosingDelay = 1.5;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> StoreRoomInterior;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> ClosedLowerRoomDoor;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> ClosedLeftUpperRoomDoor;
  Handle<GameObject> ClosedUpperRightRoomDoor;
  Handle<GameObject> ClosedUpperMostRightRoomDoor;
  Handle<GameObject> Cutscene2;
  Handle<GameObject> Cutscene3;
  Handle<GameObject> Cutscene4;
  Handle<GameObject> Cutscene5;
  Handle<GameObject> Cutscene6;
  float Cutscene2Offtime = 0.0f;
  float Cutscene3Offtime = 0.0f;
  float Cutscene4Offtime = 0.0f;
  float Cutscene5Offtime = 0.0f;
  float Cutscene6Offtime = 0.0f;
  Handle<GameObject> Computer;
  Handle<GameObject> MagicEuraLight;
  Handle<GameObject> LevelUnlockInputField;  // the entry panel, the scene shows it
  Handle<GameObject> PasswordText;

  void Start() override;
  // Reads the entry while it is open.
  void Update() override;
  // The entry's confirm control calls it.
  void Check_Password();
  void CutScene2();

  const std::string& password() const { return Password; }

 private:
  Sequence Cutscene1Off();
  Sequence CutScene2On();
  Sequence CutScene2off();
  Sequence CutScene3off();
  Sequence CutScene4off();
  Sequence CutScene5off();
  Sequence CutScene6off();
  // A closing scene hands over to the next one when its time is up.
  Sequence nextScene(float seconds, Handle<GameObject> ending, Handle<GameObject> starting,
                     Sequence (Level11::*then)());

  std::string Password;  // the text last read from the entry
};

// Level 11's briefing script; the neighbour walking into the trap shows
// the goal object `Levelcomplete`.
class Level11_CutScene1 : public BriefingScriptOf<Level11_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Levelcomplete;
};

}  // namespace hc
