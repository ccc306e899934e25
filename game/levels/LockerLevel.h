#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/levels/LevelScript.h"

namespace hc {

// The steps levels 12 and 24 share: a kitchen opening scene that keeps the
// neighbour away, and the letter-code locker. The lock trigger
// (LockOpenningScript) shows the code panel; the code is then taken one
// letter a frame, each only when the text is exactly the code so far, every
// accepted letter moving the hands and the lock and showing the next hint;
// the whole code shows the enter button, whose OpenLock brings back the
// controls and the neighbour and, a little later, opens the kitchen door and
// darkens the house. Each level adds its kitchen prop and how it closes.
class LockerLevel : public LevelScript {
 public:
  static constexpr std::string_view kCode = "KOBER";

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  Handle<Animator> HandAnimator;
  Handle<Animator> LockAnimator;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> KitchenOpenRoomDoor;  // no step switches it
  Handle<GameObject> KitchenOpenRoomDoor2;
  Handle<GameObject> KitchenClosedRoomDoor;
  Handle<GameObject> LevelUnlockInputField;  // in play while the code is entered
  Handle<GameObject> LevelUnlockInputFieldEnter;
  Handle<GameObject> LevelCompleteMagicEura;  // shown when the torch is taken
  Handle<GameObject> DirectionalLight;
  Handle<GameObject> Locker;
  Handle<GameObject> PlayerThinhgs;
  Handle<GameObject> PasswordComplete;
  Handle<GameObject> PasswordHint1;  // no step switches it
  Handle<GameObject> PasswordHint2;
  Handle<GameObject> PasswordHint3;
  Handle<GameObject> PasswordHint4;
  Handle<GameObject> PasswordHint5;

  void Start() override;
  // The code entry, while its panel is in play.
  void Update() override;
  // The enter button calls it; pressed again, it opens the lock again.
  void OpenLock();

  const std::string& password() const { return Password; }
  std::int32_t waitingForOne() const { return letter1; }
  std::int32_t waitingForTwo() const { return letter2; }
  std::int32_t waitingForFour() const { return letter4; }
  std::int32_t waitingForThree() const { return letter3; }
  std::int32_t waitingForAll() const { return letter5; }

 protected:
  // How long the opening of the lock takes before the house goes dark, and
  // whether the light goes before PasswordComplete does.
  struct Closing {
    double seconds;
    bool darkensFirst;
  };
  virtual Closing closing() const = 0;
  // The level's prop that the opening scene must not show.
  virtual const Handle<GameObject>& kitchenProp() const = 0;

  // The scene fields in their declared order, the kitchen prop after `Locker`.
  template <class Level>
  static void registerAs(TypeRegistry& r, const char* name, const char* propName,
                         Handle<GameObject> Level::*prop);

 private:
  Sequence Cutscene1Off();
  Sequence offHandObjects();
  void openKitchenDoor();
  void acceptNextLetter();
  void acceptLetters(std::size_t count);
  void darkenHouse();
  std::array<std::int32_t*, 5> letterFlags();  // in the order of the letters they wait for

  std::string Password;  // the text last read from the input field
  std::int32_t letter1 = 1;
  std::int32_t letter2 = 0;
  std::int32_t letter4 = 0;
  std::int32_t letter3 = 0;
  std::int32_t letter5 = 0;
};

template <class Level>
void LockerLevel::registerAs(TypeRegistry& r, const char* name, const char* propName,
                             Handle<GameObject> Level::*prop) {
  r.add<Level>(name)
      .field("Player", &Level::Player)
      .field("Playerthings", &Level::Playerthings)
      .field("Enemy", &Level::Enemy)
      .field("Cutscene1", &Level::Cutscene1)
      .field("HandAnimator", &Level::HandAnimator)
      .field("LockAnimator", &Level::LockAnimator)
      .field("Cutscene1Offtime", &Level::Cutscene1Offtime)
      .field("KitchenOpenRoomDoor", &Level::KitchenOpenRoomDoor)
      .field("KitchenOpenRoomDoor2", &Level::KitchenOpenRoomDoor2)
      .field("KitchenClosedRoomDoor", &Level::KitchenClosedRoomDoor)
      .field("LevelUnlockInputField", &Level::LevelUnlockInputField)
      .field("LevelUnlockInputFieldEnter", &Level::LevelUnlockInputFieldEnter)
      .field("LevelCompleteMagicEura", &Level::LevelCompleteMagicEura)
      .field("DirectionalLight", &Level::DirectionalLight)
      .field("Locker", &Level::Locker)
      .field(propName, prop)
      .field("PlayerThinhgs", &Level::PlayerThinhgs)
      .field("PasswordComplete", &Level::PasswordComplete)
      .field("PasswordHint1", &Level::PasswordHint1)
      .field("PasswordHint2", &Level::PasswordHint2)
      .field("PasswordHint3", &Level::PasswordHint3)
      .field("PasswordHint4", &Level::PasswordHint4)
      .field("PasswordHint5", &Level::PasswordHint5)
      .readOnly("Password", &Level::password)
      .readOnly("letter1", &Level::waitingForOne)
      .readOnly("letter2", &Level::waitingForTwo)
      .readOnly("letter4", &Level::waitingForFour)
      .readOnly("letter3", &Level::waitingForThree)
      .readOnly("letter5", &Level::waitingForAll)
      .method("OpenLock", &Level::OpenLock);
}

}  // namespace hc
