/*
 * Sets up the level grid when the screen starts and carries the player's choice towards play.
 * Start opens or locks each button from the stored unlock number. Choosing a level writes it to
 * the store, which is how the choice reaches the gameplay scene. Both ways out put up the spinner
 * first and load the next scene from a delayed sequence.
 */
#include "game/frontend/LevelSelection.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/AdsManager.h"
#include "game/core/Preferences.h"

namespace hc {
namespace {

constexpr double kLoadingDelay = 2.0;
constexpr double kMenuDelay = 1.0;

}  // namespace

void LevelSelection::startDialog(World& world) {
  if (Platform* platform = world.service<Platform>())
    platform->startActivitySpinner(SpinnerStyle::Large);
}

void LevelSelection::Start() {
  auto& source = gameObject().AddComponent<AudioSource>();
  source.playOnAwake = false;
  srcBtnClick = &source;
  // Undoes what play may have left behind: a changed time scale and a locked cursor.
  world().time().setTimeScale(1.0f);
  if (Platform* platform = world().service<Platform>()) platform->setCursorLocked(false);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto unlocked = static_cast<std::size_t>(Preferences::Instance(world()).LevelUnlock());
    // Index i stands for level i + 1, so with an unlock number of 3 the indices 0 to 2 are open
    // and index 3 is locked. An empty handle is skipped without shifting the others.
    if (Button* button = levels[i].get()) showLock(*button, i, i + 1 > unlocked);
  }
}

void LevelSelection::showLock(Button& button, std::size_t index, bool locked) {
  // The button's state is set before the lock is looked up, so a button without a "lock" child
  // still obeys the unlock number.
  button.setEnabled(!locked);
  GameObject* lock = button.gameObject().findChild("lock");
  if (!lock) return;
  if (!locked) {
    lock->SetActive(false);
    return;
  }
  // The lock keeps the visibility the scene gave it; only its picture changes.
  if (auto* image = lock->GetComponent<Image>()) image->setSprite(lockSpriteFor(index));
}

// A per-button picture where the scene gives one; a list too short for the
// grid falls back to the common padlock rather than reading past its end.
const std::string& LevelSelection::lockSpriteFor(std::size_t index) {
  if (!multipleLocks) return lockSprite;
  if (index < multipleLockSprite.size()) return multipleLockSprite[index];
  // The flag keeps this to one warning per component, since every later button of a short list
  // lands here too.
  if (!warnedMissingSprite_)
    world().log().warning("LevelSelection: multipleLockSprite has no element " +
                          std::to_string(index) + "; level " + std::to_string(index + 1) +
                          " and later ones show lockSprite");
  warnedMissingSprite_ = true;
  return lockSprite;
}

void LevelSelection::btnSelectLevel(int levelNum) {
  Activate(startmission);
  mylevelselect = levelNum;
  // The setter saves and flushes the record, so the choice is stored before the play button is
  // pressed.
  Preferences::Instance(world()).setLevel(levelNum);
}

void LevelSelection::playbutton() {
  if (GameObject* dialog = startmission.get())
    if (auto* animation = dialog->GetComponent<Animator>()) animation->setEnabled(false);
  startDialog(world());
  // No level number is passed on; LevelManager reads the stored one in the gameplay scene.
  StartSequence(LoadLoading());
}

Sequence LevelSelection::LoadLoading() {
  co_await Wait(kLoadingDelay);
  world().scenes().LoadScene("LoadingScene");
}

void LevelSelection::btn_back() {
  // The advertisement is requested before the spinner and the delayed return, and without a
  // manager the return goes ahead all the same.
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowInterstitial();
  startDialog(world());
  StartSequence(Backtomenu());
}

Sequence LevelSelection::Backtomenu() {
  co_await Wait(kMenuDelay);
  world().scenes().LoadScene("MainMenu");
}

void LevelSelection::registerType(TypeRegistry& r) {
  r.add<LevelSelection>("LevelSelection")
      .field("BtnClickClip", &LevelSelection::BtnClickClip)
      .field("levels", &LevelSelection::levels)
      .field("lockSprite", &LevelSelection::lockSprite)
      .field("multipleLocks", &LevelSelection::multipleLocks)
      .field("multipleLockSprite", &LevelSelection::multipleLockSprite)
      .field("startmission", &LevelSelection::startmission)
      .field("mylevelselect", &LevelSelection::mylevelselect)
      .method("btnSelectLevel", &LevelSelection::btnSelectLevel)
      .method("playbutton", &LevelSelection::playbutton)
      .method("btn_back", &LevelSelection::btn_back);
}

}  // namespace hc
