#pragma once

#include <string_view>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"

namespace hc {

class Animator;
class AudioSource;
class Input;
class TypeRegistry;
struct HeldItem;
struct Interaction;

// What the player is looking at and what the pick-up key does with it. Every
// frame a ray from the main camera finds the object in the middle of the
// view; when it carries one of the 24 interaction tags and is near enough,
// the pick-up prompt shows, and the frame in which F goes down runs the
// tag's branch: an item goes into the hands (ItemBranches.cpp), or a door,
// the switch or the fire alarm is used (DoorBranches.cpp).
//
// The hands hold one item: taking another drops the one held (its hand
// object's ThrowEventCall makes the world copy), and the new hand object is
// shown when its item's timed sequence completes, a second later.
class PlayerInteractions : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<PlayerInteractions> instance;

  RaycastHit hit;  // this frame's look ray
  float Raycastrange = 10.0f;
  // Measured over x and y only, between the player and the looked-at object.
  float DetectedRange = 3.0f;

  Handle<GameObject> HandApple;
  Handle<GameObject> HandCocaCola;
  Handle<GameObject> HandBubbleGun;
  Handle<GameObject> HandLaserGun;
  Handle<GameObject> HandWaterGun;
  Handle<GameObject> HandFryPan;
  Handle<GameObject> HandNapkin;
  Handle<GameObject> HandMap;
  Handle<GameObject> HandTorch;
  Handle<GameObject> HandPlates;
  Handle<GameObject> HandWaterBottle;
  Handle<GameObject> HandMedicine;
  Handle<GameObject> HandOilPump;
  Handle<GameObject> HandStoreKeyWhite;
  Handle<GameObject> HandStoreKeyRed;
  Handle<GameObject> HandStoreKeyGreen;
  Handle<GameObject> HandPowder;

  Handle<AudioSource> TVSound;
  Handle<Animator> PlayerHandsAnimator;  // "Idle", "PickupFront"
  bool HasObjectInHand = false;
  Handle<GameObject> HandObject;  // the hand object shown last
  Handle<GameObject> PickUpButton;
  Handle<GameObject> ThrowButton;
  Handle<GameObject> FireButton;
  Handle<GameObject> TorchLight;
  bool IsWhiteKeyinHand = false;  // the last key taken was the white one
  bool IsTorchInHand = false;     // a torch has been taken, ever
  int batterycount = 0;           // batteries since the light last came on
  bool IsLevel7DoorClosed = true;
  bool IsLevel10DoorClosed = true;

  void Start() override;
  void Update() override;

  // The hands' pose families (SC_FPSController's six pose flags).
  void ObjectsPoseTrue();
  void FryPanTrue();
  void GunPoseTrue();
  void TorchPoseTrue();
  void OilSprayPose();
  void AppleIdlePoseFalse();

  void PickupFrontTrue();
  void PickupFrontFalse();
  Sequence PickupFrontFalsee();

  // The hands let go of the hand object once its world copy has left them
  // (HandClearing.cpp): after an aimed throw they are empty; after a drop
  // the new item's sequence, already under way, sets the pose and the hand
  // object itself.
  void ThrowObject();
  void ThrowObjects();

  // The item sequences: each shows its hand object when it completes.
  Sequence AppleOn();
  Sequence CocaColaOn();
  Sequence PowderOn();
  Sequence PlatesOn();
  Sequence TorchOn();
  Sequence FryPanOn();
  Sequence MedicineOn();
  Sequence BubbleGunOn();
  Sequence LaserGunOn();
  Sequence OilPumpOn();
  Sequence WaterGunOn();
  Sequence WhiteKeyOn();
  Sequence RedKeyOn();
  Sequence GreenKeyOn();
  Sequence NapkinOn();
  Sequence MapOn();
  Sequence WaterBottleOn();
  // The apple's completion, at the levels whose goal is the apple.
  Sequence LevelComp();

  // The interaction of the 24 tags that `tag` is, or none.
  static const Interaction* interactionFor(std::string_view tag);

 private:
  bool lookAtCentre();
  bool inRange(const GameObject& target) const;
  void setPoses(bool noItem, bool apple, bool fryPan, bool gun, bool torch, bool oilSpray);
  void showPrompt(bool shown);
  void showThrowControl();
  std::int32_t currentLevel() const;

  // One-item rule. False when the branch stops here: an item is held but
  // its hand object has not been shown yet.
  bool swapHands(GameObject& target);
  bool dropHeldItem();
  static void removeMinimapIcon(GameObject& target);
  void destroyTaken(GameObject& target);
  void sayDialogueTwo();
  // Both chase distances of the neighbour.
  void setNeighbourReach(float distance);

  // Item branches (ItemBranches.cpp).
  void takeItem(GameObject& target, const Interaction& row);
  void takeBattery(GameObject& target, const Interaction& row);
  void takeTorch(GameObject& target, const Interaction& row);
  void takeMedicine(GameObject& target, const Interaction& row);
  void takeOilPump(GameObject& target, const Interaction& row);
  void takeKey(GameObject& target, const Interaction& row);
  void takeNapkin(GameObject& target, const Interaction& row);
  Sequence handOver(const HeldItem& item);

  // Doors, switch and fire alarm (DoorBranches.cpp).
  void useKeyDoor(GameObject& target, const Interaction& row);
  void useSwitch(GameObject& target, const Interaction& row);
  void useSimpleDoor(GameObject& target, const Interaction& row);
  void useStoreRoomDoor(GameObject& target, const Interaction& row);
  void useLowerDoor(GameObject& target, const Interaction& row);
  void useFireAlarm(GameObject& target, const Interaction& row);
  void emptyHandsPose();
  static void openDoor(GameObject& door);

  void log(std::string_view line);

  Input* input_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  Handle<GameObject> mainCamera_;
};

}  // namespace hc
