// The item branches of PlayerInteractions: what taking each item does, and
// the timed sequences that bring its hand object into the hands.

#include "engine/audio/AudioSource.h"
#include "game/core/GameManager.h"
#include "game/player/Firing.h"
#include "game/player/InteractionTable.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/SC_FPSController.h"

namespace hc {
namespace {

using P = PlayerInteractions;
using Key = HeldItem::Key;

constexpr double kKeyWait = 0.8;
constexpr double kLevelCompWait = 2.0;
// Taking the napkin lets the neighbour notice the player from anywhere.
constexpr float kNapkinReach = 2000.0f;

// Fields left out take HeldItem's defaults: a wait of 1.0, no key, no frying-pan flag, throwable,
// not a gun.
constexpr HeldItem kApple{&P::HandApple};
constexpr HeldItem kCocaCola{&P::HandCocaCola};
constexpr HeldItem kPowder{&P::HandPowder};
constexpr HeldItem kPlates{&P::HandPlates};
constexpr HeldItem kTorch{&P::HandTorch};
constexpr HeldItem kFryPan{&P::HandFryPan, 1.0, Key::None, true};
// The medicine sets the same flag as the frying pan, in line with the FryPanTrue pose that
// takeMedicine chooses.
constexpr HeldItem kMedicine{&P::HandMedicine, 1.0, Key::None, true};
constexpr HeldItem kBubbleGun{&P::HandBubbleGun, 1.0, Key::None, false, true, true};
constexpr HeldItem kLaserGun{&P::HandLaserGun, 1.0, Key::None, false, true, true};
constexpr HeldItem kOilPump{&P::HandOilPump};
constexpr HeldItem kWaterGun{&P::HandWaterGun, 1.0, Key::None, false, true, true};
constexpr HeldItem kWhiteKey{&P::HandStoreKeyWhite, kKeyWait, Key::White};
constexpr HeldItem kRedKey{&P::HandStoreKeyRed, kKeyWait, Key::Coloured};
constexpr HeldItem kGreenKey{&P::HandStoreKeyGreen, kKeyWait, Key::Coloured};
// The last false is `throwable`: handOver then leaves HandObjectThrow at whatever value it had.
constexpr HeldItem kNapkin{&P::HandNapkin, 1.0, Key::None, false, false};
constexpr HeldItem kMap{&P::HandMap};
constexpr HeldItem kWaterBottle{&P::HandWaterBottle};

}  // namespace

// The items whose branch has the common shape; the table row says the rest.
void PlayerInteractions::takeItem(GameObject& target, const Interaction& row) {
  // A refused swap leaves the target tagged and in place, so it can be taken on a later press.
  // This happens, for instance, while the very first item is still on its way to the hands.
  if (!swapHands(target)) return;
  if (row.removesIcon) removeMinimapIcon(target);
  showPrompt(false);
  showThrowControl();
  if (row.showsFire) Activate(FireButton);
  (this->*row.pose)();
  PickupFrontTrue();
  if (row.reaction) InteractionReach::activate(*row.reaction);
  // Neither this pointer nor row.pose is checked, so a table row that uses takeItem must name
  // both. Only `reaction` and `then` may stay null.
  StartSequence((this->*row.sequence)());
  if (row.then) StartSequence((this->*row.then)());
  destroyTaken(target);
}

// Not held: it counts towards the torch's light.
void PlayerInteractions::takeBattery(GameObject& target, const Interaction&) {
  // Without the torch the battery keeps its tag and stays where it is, so the player can come back
  // for it.
  if (!IsTorchInHand) return;
  // Update looks for exactly 2 before it handles the look-at target, so the light comes on in the
  // Update after the second battery is taken.
  ++batterycount;
  AudioSource::playOn(target);
  showPrompt(false);
  showThrowControl();
  PickupFrontTrue();
  // No hand object follows a battery, so handOver does not run and the pickup gesture has to be
  // ended from here.
  StartSequence(PickupFrontFalsee());
  destroyTaken(target);
}

void PlayerInteractions::takeTorch(GameObject& target, const Interaction& row) {
  // dropHeldItem is called directly instead of swapHands, because the pickup sound is played
  // further down, after the level's reaction.
  if (!dropHeldItem()) return;
  const std::int32_t level = currentLevel();
  if (level == 12)
    InteractionReach::activate(InteractionReach::level12LevelCompleteMagicEura);
  else if (level == 24)
    InteractionReach::activate(InteractionReach::level24LevelCompleteMagicEura);
  // Set at once, before TorchOn has shown the torch; from here on takeBattery accepts batteries.
  IsTorchInHand = true;
  AudioSource::playOn(target);
  showPrompt(false);
  showThrowControl();
  TorchPoseTrue();
  PickupFrontTrue();
  StartSequence((this->*row.sequence)());
  destroyTaken(target);
}

// Dialogue 2 stops the game before the medicine is in the hands; the
// controls stay as they were.
void PlayerInteractions::takeMedicine(GameObject& target, const Interaction& row) {
  if (!swapHands(target)) return;
  removeMinimapIcon(target);
  FryPanTrue();
  PickupFrontTrue();
  InteractionReach::activate(InteractionReach::level12MagicEuraLight);
  StartSequence((this->*row.sequence)());
  sayDialogueTwo();
  destroyTaken(target);
}

void PlayerInteractions::takeOilPump(GameObject& target, const Interaction& row) {
  if (!dropHeldItem()) return;
  // This is the marker that OilCheckOnFloor hides again once oil lands on the floor.
  if (currentLevel() == 18) InteractionReach::activate(InteractionReach::level18MagicEuraForOil);
  AudioSource::playOn(target);
  showPrompt(false);
  showThrowControl();
  Activate(FireButton);
  OilSprayPose();
  PickupFrontTrue();
  StartSequence((this->*row.sequence)());
  destroyTaken(target);
}

// The key's sequence starts before the swap, so it runs even when the swap
// stops the branch.
void PlayerInteractions::takeKey(GameObject& target, const Interaction& row) {
  PickupFrontTrue();
  StartSequence((this->*row.sequence)());
  if (!swapHands(target)) return;
  showPrompt(false);
  showThrowControl();
  FryPanTrue();
  destroyTaken(target);
}

// The napkin goes into the hands beside whatever is held: no drop, no sound,
// no throw control.
void PlayerInteractions::takeNapkin(GameObject& target, const Interaction& row) {
  showPrompt(false);
  ObjectsPoseTrue();
  PickupFrontTrue();
  StartSequence((this->*row.sequence)());
  removeMinimapIcon(target);
  InteractionReach::activate(InteractionReach::level3Levelcomplete);
  sayDialogueTwo();
  setNeighbourReach(kNapkinReach);
  destroyTaken(target);
}

// The coroutine keeps only a reference to `item` across its wait, so the argument must outlive the
// sequence. The constants above do, since they have static storage; a temporary would be gone by
// the time the wait ends.
Sequence PlayerInteractions::handOver(const HeldItem& item) {
  // The gesture ends on its own timer, at 0.3, while this sequence is still waiting its 0.8 or
  // 1.0.
  StartSequence(PickupFrontFalsee());
  co_await Wait(item.wait);
  // A white key sets the flag and a red or green one clears it. Items that are not keys leave it
  // as it was.
  if (item.key != Key::None) IsWhiteKeyinHand = item.key == Key::White;
  const Handle<GameObject>& hand = this->*item.hand;
  Activate(hand);
  // letGo hides whatever HandObject names at that moment. A swapped-out item therefore has the
  // length of the wait to be dropped; after this line a drop would act on the new item.
  HandObject = hand;
  SC_FPSController* controller = SC_FPSController::instance.get();
  if (controller && item.fryPan) controller->isFryPanInHand = true;
  if (controller && item.throwable) controller->HandObjectThrow = true;
  // The gun is armed only if the item is marked as one and its hand object exists and carries a
  // Firing component. letGo clears the flag again for the bubble and laser guns.
  if (Firing* gun = hand ? hand->GetComponent<Firing>() : nullptr; gun && item.gun)
    gun->isGunInHand = true;
}

// This and the wrappers below exist because the interaction table stores member functions without
// arguments. Each one binds its item's constant and passes back handOver's sequence for the branch
// to start.
Sequence PlayerInteractions::AppleOn() {
  return handOver(kApple);
}
Sequence PlayerInteractions::CocaColaOn() {
  return handOver(kCocaCola);
}
Sequence PlayerInteractions::PowderOn() {
  return handOver(kPowder);
}
Sequence PlayerInteractions::PlatesOn() {
  return handOver(kPlates);
}
Sequence PlayerInteractions::TorchOn() {
  return handOver(kTorch);
}
Sequence PlayerInteractions::FryPanOn() {
  return handOver(kFryPan);
}
Sequence PlayerInteractions::MedicineOn() {
  return handOver(kMedicine);
}
Sequence PlayerInteractions::BubbleGunOn() {
  return handOver(kBubbleGun);
}
Sequence PlayerInteractions::LaserGunOn() {
  return handOver(kLaserGun);
}
Sequence PlayerInteractions::OilPumpOn() {
  return handOver(kOilPump);
}
Sequence PlayerInteractions::WaterGunOn() {
  return handOver(kWaterGun);
}
Sequence PlayerInteractions::WhiteKeyOn() {
  return handOver(kWhiteKey);
}
Sequence PlayerInteractions::RedKeyOn() {
  return handOver(kRedKey);
}
Sequence PlayerInteractions::GreenKeyOn() {
  return handOver(kGreenKey);
}
Sequence PlayerInteractions::NapkinOn() {
  return handOver(kNapkin);
}
Sequence PlayerInteractions::MapOn() {
  return handOver(kMap);
}
Sequence PlayerInteractions::WaterBottleOn() {
  return handOver(kWaterBottle);
}

// Completes the level even when the apple has been thrown meanwhile.
Sequence PlayerInteractions::LevelComp() {
  co_await Wait(kLevelCompWait);
  // The level is read after the wait, so the one current at that moment decides. On levels other
  // than these three the apple completes nothing.
  const std::int32_t level = currentLevel();
  if (level != 2 && level != 8 && level != 10) co_return;
  if (GameManager* flow = GameManager::instance.get()) flow->LevelComplete();
}

}  // namespace hc
