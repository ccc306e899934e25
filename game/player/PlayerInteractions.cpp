/*
 * Each frame casts a ray from the camera, looks up the tag of the object it meets in a fixed
 * table, shows the prompt if the object is near enough and, when F goes down, runs the branch of
 * that row. The branches are built from the small helpers here, which set the pose, play the
 * pickup gesture, make room in the hands and remove the taken object. HasObjectInHand and
 * HandObject are the state they share: the first is set as soon as an item is taken, the second
 * only when its timed sequence completes. Start must run first, since without physics nothing is
 * looked at.
 */
#include "game/player/PlayerInteractions.h"

#include <array>

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/MinimapIcon.h"
#include "game/core/Dialoges.h"
#include "game/core/Preferences.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/InteractionTable.h"
#include "game/player/SC_FPSController.h"
#include "game/player/ThrowEventCall.h"

namespace hc {
namespace {

// The player's camera carries this tag (scene data).
constexpr std::string_view kMainCameraTag = "MainCamera";
// Shorter than the shortest wait in handOver, 0.8 for the keys, so the gesture parameter is
// cleared before the item appears.
constexpr double kPickupFrontLength = 0.3;
constexpr double kTakenItemLifetime = 0.5;

}  // namespace

// In the order the tags are tested; the first equal tag wins. Columns: tag,
// prompt line (the powder shares the cola's), branch, item sequence, then
// for the plain item branch: pose, icon removed, fire control shown, level
// reaction, sequence started after.
const Interaction* PlayerInteractions::interactionFor(std::string_view tag) {
  using P = PlayerInteractions;
  // Built on the first call and kept for the whole run, so the row pointers handed out stay valid.
  // Tags must match exactly, including case: "WaterGUn" is found and "WaterGun" is not. The array
  // size must equal the number of rows; a spare element would have an empty tag and a null branch,
  // and would match an object whose tag is empty.
  static const std::array<Interaction, 24> kInteractions{{
      {"Apple", "AppleDetected", &P::takeItem, &P::AppleOn, &P::ObjectsPoseTrue, false, false,
       nullptr, &P::LevelComp},
      {"CocaCola", "CocaColaDetected", &P::takeItem, &P::CocaColaOn, &P::ObjectsPoseTrue, true},
      {"Powder", "CocaColaDetected", &P::takeItem, &P::PowderOn, &P::TorchPoseTrue, false, false,
       &InteractionReach::level19MagicEuraForPowder},
      {"Plates", "PlatesDetected", &P::takeItem, &P::PlatesOn, &P::ObjectsPoseTrue},
      {"Torch", "TorchDetected", &P::takeTorch, &P::TorchOn},
      {"Battery", "BatteryhDetected", &P::takeBattery},
      {"FryPan", "FryPanDetected", &P::takeItem, &P::FryPanOn, &P::FryPanTrue},
      {"Medicine", "MedicineDetected", &P::takeMedicine, &P::MedicineOn},
      {"BubbleGun", "GunDetected", &P::takeItem, &P::BubbleGunOn, &P::GunPoseTrue, true, true},
      {"LaserGun", "GunDetected", &P::takeItem, &P::LaserGunOn, &P::GunPoseTrue, true, true},
      {"OilPump", "OilDetectedDetected", &P::takeOilPump, &P::OilPumpOn},
      {"WaterGUn", "GunDetected", &P::takeItem, &P::WaterGunOn, &P::GunPoseTrue, true, true},
      {"StoreKeyWhite", "StoreKeyDetectedWhite", &P::takeKey, &P::WhiteKeyOn},
      {"StoreKeyRed", "StoreKeyDetectedRed", &P::takeKey, &P::RedKeyOn},
      {"StoreKeyGreen", "StoreKeyDetectedGreen", &P::takeKey, &P::GreenKeyOn},
      {"DoorWithKey", "DoorDetected", &P::useKeyDoor},
      {"Switch", "SwitchDetected", &P::useSwitch},
      {"SimpleDoor", "", &P::useSimpleDoor},
      {"StoreRoomDoor", "DoorDetected", &P::useStoreRoomDoor},
      {"LowerDoor", "DoorDetected", &P::useLowerDoor},
      {"FireAlaram", "FireAlaramDetected", &P::useFireAlarm},
      {"Napkin", "NapkinDetected", &P::takeNapkin, &P::NapkinOn},
      {"Map", "MapDetected", &P::takeItem, &P::MapOn, &P::ObjectsPoseTrue},
      {"WaterBottle", "WaterBottleDetected", &P::takeItem, &P::WaterBottleOn, &P::ObjectsPoseTrue,
       true},
  }};
  for (const Interaction& row : kInteractions)
    if (row.tag == tag) return &row;
  // Also the answer for "Untagged", which destroyTaken gives a taken object, so Update hides the
  // prompt if the player is still looking at it.
  return nullptr;
}

void PlayerInteractions::Start() {
  instance = this;
  input_ = world().service<Input>();
  physics_ = world().service<PhysicsWorld>();
}

void PlayerInteractions::Update() {
  // The second battery lights the torch, whatever the player looks at.
  if (batterycount == 2) {
    // The count goes back to 0 with the light, so this runs once per pair of batteries and not on
    // every frame after the second.
    Activate(TorchLight);
    batterycount = 0;
  }
  if (!lookAtCentre()) return;
  GameObject& target = *hit.gameObject;
  const Interaction* row = interactionFor(target.tag());
  if (!row) {
    showPrompt(false);
    return;
  }
  if (!inRange(target)) return;
  // The simple door has an empty line in the table, so it gets the prompt without a log entry.
  if (!row->detected.empty()) log(row->detected);
  // Shown before the key is tested, so that a branch which hides the prompt has the last word in
  // this frame.
  showPrompt(true);
  // wentDown reports the press, not the holding, so one press of F runs one branch.
  if (!input_ || !input_->wentDown(VirtualKey::F)) return;
  (this->*row->act)(target, *row);
}

// The camera is looked up once and again only after it has gone.
bool PlayerInteractions::lookAtCentre() {
  if (!mainCamera_) mainCamera_ = world().findWithTag(kMainCameraTag);
  const GameObject* camera = mainCamera_.get();
  if (!camera || !physics_) return false;
  const Transform& view = camera->transform();
  const std::optional<RaycastHit> found =
      physics_->Raycast(view.position(), view.forward(), Raycastrange);
  // A miss overwrites the previous hit with an empty one, so no object from an earlier frame is
  // left in `hit`.
  hit = found.value_or(RaycastHit{});
  return hit.gameObject != nullptr;
}

// Height counts, depth along z does not.
bool PlayerInteractions::inRange(const GameObject& target) const {
  const glm::vec3 player = transform().position();
  const glm::vec3 object = target.transform().position();
  // The comparison is strict. With the player at (0, 0, 0) and the object at (3, 4, 50) the
  // distance is 5, so a DetectedRange of 5 rejects it and anything larger accepts it.
  return glm::distance(glm::vec2(player.x, player.y), glm::vec2(object.x, object.y)) <
         DetectedRange;
}

// Writes all six flags together, so choosing one pose also clears the one before it; each caller
// below passes exactly one true. The arguments are plain bools, so their order matters: the frying
// pan comes before the gun here, the reverse of HandPose. Without a controller nothing changes.
void PlayerInteractions::setPoses(bool noItem, bool apple, bool fryPan, bool gun, bool torch,
                                  bool oilSpray) {
  SC_FPSController* hands = SC_FPSController::instance.get();
  if (!hands) return;
  hands->NoItemPose = noItem;
  hands->ApplePose = apple;
  hands->FryPanPose = fryPan;
  hands->GunPose = gun;
  hands->TorchPose = torch;
  hands->OilSprayPose = oilSpray;
}

void PlayerInteractions::ObjectsPoseTrue() {
  setPoses(false, true, false, false, false, false);
}
void PlayerInteractions::FryPanTrue() {
  setPoses(false, false, true, false, false, false);
}
void PlayerInteractions::GunPoseTrue() {
  setPoses(false, false, false, true, false, false);
}
void PlayerInteractions::TorchPoseTrue() {
  setPoses(false, false, false, false, true, false);
}
void PlayerInteractions::OilSprayPose() {
  setPoses(false, false, false, false, false, true);
}
// In effect this selects the empty-hands pose: NoItemPose goes on and the five item poses go off.
// letGo uses it when an item is thrown with no other taking its place.
void PlayerInteractions::AppleIdlePoseFalse() {
  setPoses(true, false, false, false, false, false);
}

// PickupFront stays on until PickupFrontFalse clears it, so each branch that calls this must also
// lead to PickupFrontFalsee, either through handOver or, as the battery does, directly.
void PlayerInteractions::PickupFrontTrue() {
  log("PickUPFront");
  SetBool(PlayerHandsAnimator, "Idle", false);
  SetBool(PlayerHandsAnimator, "PickupFront", true);
}

void PlayerInteractions::PickupFrontFalse() {
  SetBool(PlayerHandsAnimator, "PickupFront", false);
}

// The timed form of PickupFrontFalse, started as a sequence so that the caller does not wait for
// it.
Sequence PlayerInteractions::PickupFrontFalsee() {
  co_await Wait(kPickupFrontLength);
  PickupFrontFalse();
}

void PlayerInteractions::showPrompt(bool shown) {
  SetActive(PickUpButton, shown);
}
void PlayerInteractions::showThrowControl() {
  Activate(ThrowButton);
}

std::int32_t PlayerInteractions::currentLevel() const {
  return Preferences::Instance(world()).Level();
}

bool PlayerInteractions::swapHands(GameObject& target) {
  // Room is made first, so a refused taking plays no pickup sound.
  if (!dropHeldItem()) return false;
  AudioSource::playOn(target);
  return true;
}

// The drop itself happens on the hand object's next shown frame.
bool PlayerInteractions::dropHeldItem() {
  if (!HasObjectInHand) {
    // The hands count as full from this moment, although the object shows only after its sequence.
    // A second taking during that wait therefore goes down the path for full hands.
    HasObjectInHand = true;
    return true;
  }
  GameObject* held = HandObject.get();
  // Full hands with no object to drop: the caller must stop, and the target stays in the world.
  if (!held) return false;
  // This only leaves a request on the held object. HasObjectInHand stays true through the swap
  // because the new item takes over the place, and an object without a ThrowEventCall does not
  // stop the taking.
  if (auto* thrower = held->GetComponent<ThrowEventCall>()) thrower->isAutoThrow = true;
  return true;
}

void PlayerInteractions::removeMinimapIcon(GameObject& target) {
  if (MinimapIcon* icon = target.GetComponent<MinimapIcon>()) icon->RemoveIcon();
}

// Untagged at once, so that a second press in the half second before it goes
// cannot take it again (one battery counting twice).
void PlayerInteractions::destroyTaken(GameObject& target) {
  target.setTag("Untagged");
  // The target outlives the branch by this delay, so callers may still use the reference after the
  // call.
  world().destroy(target, kTakenItemLifetime);
}

void PlayerInteractions::sayDialogueTwo() {
  if (Dialoges* dialogues = Dialoges::instance.get()) dialogues->Dialoge2On();
}

void PlayerInteractions::setNeighbourReach(float distance) {
  if (NeighbourAi* neighbour = NeighbourAi::instance.get()) neighbour->setReach(distance);
}

void PlayerInteractions::log(std::string_view line) {
  world().log().write(line);
}

// input_, physics_ and mainCamera_ are not registered: Start fills the first two and lookAtCentre
// finds the camera while the game runs.
void PlayerInteractions::registerType(TypeRegistry& r) {
  r.add<PlayerInteractions>("PlayerInteractions")
      .field("Raycastrange", &PlayerInteractions::Raycastrange)
      .field("DetectedRange", &PlayerInteractions::DetectedRange)
      .field("HandApple", &PlayerInteractions::HandApple)
      .field("HandCocaCola", &PlayerInteractions::HandCocaCola)
      .field("HandBubbleGun", &PlayerInteractions::HandBubbleGun)
      .field("HandLaserGun", &PlayerInteractions::HandLaserGun)
      .field("HandWaterGun", &PlayerInteractions::HandWaterGun)
      .field("HandFryPan", &PlayerInteractions::HandFryPan)
      .field("HandNapkin", &PlayerInteractions::HandNapkin)
      .field("HandMap", &PlayerInteractions::HandMap)
      .field("HandTorch", &PlayerInteractions::HandTorch)
      .field("HandPlates", &PlayerInteractions::HandPlates)
      .field("HandWaterBottle", &PlayerInteractions::HandWaterBottle)
      .field("HandMedicine", &PlayerInteractions::HandMedicine)
      .field("HandOilPump", &PlayerInteractions::HandOilPump)
      .field("HandStoreKeyWhite", &PlayerInteractions::HandStoreKeyWhite)
      .field("HandStoreKeyRed", &PlayerInteractions::HandStoreKeyRed)
      .field("HandStoreKeyGreen", &PlayerInteractions::HandStoreKeyGreen)
      .field("HandPowder", &PlayerInteractions::HandPowder)
      .field("TVSound", &PlayerInteractions::TVSound)
      .field("PlayerHandsAnimator", &PlayerInteractions::PlayerHandsAnimator)
      .field("HasObjectInHand", &PlayerInteractions::HasObjectInHand)
      .field("HandObject", &PlayerInteractions::HandObject)
      .field("PickUpButton", &PlayerInteractions::PickUpButton)
      .field("ThrowButton", &PlayerInteractions::ThrowButton)
      .field("FireButton", &PlayerInteractions::FireButton)
      .field("TorchLight", &PlayerInteractions::TorchLight)
      .field("IsWhiteKeyinHand", &PlayerInteractions::IsWhiteKeyinHand)
      .field("IsTorchInHand", &PlayerInteractions::IsTorchInHand)
      .field("batterycount", &PlayerInteractions::batterycount)
      .field("IsLevel7DoorClosed", &PlayerInteractions::IsLevel7DoorClosed)
      .field("IsLevel10DoorClosed", &PlayerInteractions::IsLevel10DoorClosed)
      .method("ObjectsPoseTrue", &PlayerInteractions::ObjectsPoseTrue)
      .method("FryPanTrue", &PlayerInteractions::FryPanTrue)
      .method("GunPoseTrue", &PlayerInteractions::GunPoseTrue)
      .method("TorchPoseTrue", &PlayerInteractions::TorchPoseTrue)
      .method("OilSprayPose", &PlayerInteractions::OilSprayPose)
      .method("AppleIdlePoseFalse", &PlayerInteractions::AppleIdlePoseFalse)
      .method("PickupFrontTrue", &PlayerInteractions::PickupFrontTrue)
      .method("PickupFrontFalse", &PlayerInteractions::PickupFrontFalse);
}

}  // namespace hc
