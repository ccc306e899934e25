/*
 * Runs the main menu. On start it resumes sound and time, counts the visit, shows the coin total
 * and puts up the privacy panel until the notice has been accepted. The btn_ methods play the
 * click sound first, and those that open a link share one check on an address taken from the
 * settings. The advertising manager and the services may each be absent, and then the step that
 * needs one is skipped or falls back to a default.
 */
#include "game/frontend/MainMenuUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/AdsManager.h"
#include "game/core/Preferences.h"
#include "game/core/StoreKeys.h"

namespace hc {
namespace {

constexpr std::int32_t kRateUsEvery = 8;
constexpr std::string_view kSecureScheme = "https://";

}  // namespace

void MainMenuUI::Start() {
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowBanner();
  auto& source = gameObject().AddComponent<AudioSource>();
  source.playOnAwake = false;
  srcBtnClick = &source;
  if (auto* audio = world().service<AudioSystem>()) audio->setPaused(false);
  world().time().setTimeScale(1.0f);
  countVisit();
  showScore();
  // Only the value 1 counts as accepted; a missing key or a missing store reads as 0 and shows the
  // panel.
  const bool accepted = readKey(world().service<Store>(), StoreKeys::Privacy) == 1;
  SetActive(PrivacyPolicyPanel, !accepted);
}

void MainMenuUI::countVisit() {
  Preferences prefs = Preferences::Instance(world());
  // The count reads as 1 when nothing is stored, so the first visit stores 2 and the seventh
  // stores 8, the first multiple of kRateUsEvery; after that it is every eighth visit.
  const std::int32_t visits = prefs.RateUs() + 1;
  // The setter flushes the store, so keys written straight into it earlier, such as the coin
  // total, reach the disk here too.
  prefs.setRateUs(visits);
  world().log().write(std::to_string(visits));
  if (visits % kRateUsEvery == 0) world().log().write("in rateus");
}

void MainMenuUI::showScore() {
  myscore = readKey(world().service<Store>(), StoreKeys::Score);
  SetText(scores, std::to_string(myscore));
}

void MainMenuUI::PlaySound() {
  AudioSource* source = srcBtnClick.get();
  if (!source) return;
  source->setClip(BtnClickClip);
  source->Play();
}

void MainMenuUI::btn_Play() {
  PlaySound();
  world().scenes().LoadScene("LevelSelection");
}

void MainMenuUI::btn_RemoveAds() {
  PlaySound();
}

void MainMenuUI::btn_More_Fun() {
  PlaySound();
  openLink("moreGamesUrl");
}

void MainMenuUI::btn_rate_Now() {
  PlaySound();
  openLink("storeListingUrl");
}

void MainMenuUI::btn_privacy_policy() {
  PlaySound();
  openLink("privacyPolicyUrl");
}

// A link from a settings file is outside input: only a plain https address
// goes to the platform, so no other scheme (file:, a local program) is ever
// handed to the desktop's opener.
void MainMenuUI::openLink(std::string_view setting) {
  const Settings* settings = world().service<Settings>();
  // A missing settings service gives the same empty text as a setting without an address, so both
  // end in the log line below.
  const std::string url = settings ? settings->text(setting) : std::string();
  if (url.empty()) {
    world().log().write("MainMenuUI: no address is set for " + std::string(setting) +
                        "; nothing opened");
    return;
  }
  // The prefix test is case-sensitive, so a scheme in capitals is refused. The size test turns
  // away the bare 8-character scheme with nothing after it.
  if (!url.starts_with(kSecureScheme) || url.size() == kSecureScheme.size()) {
    world().log().write("MainMenuUI: " + std::string(setting) +
                        " is not an https address; not opened");
    return;
  }
  if (Platform* platform = world().service<Platform>()) platform->openUrl(url);
}

void MainMenuUI::PrivacyAccept() {
  writeKey(world().service<Store>(), StoreKeys::Privacy, 1);  // flushed by the next record save
  // The panel closes even without a store, but the answer is then lost and the next start of the
  // menu asks again.
  Deactivate(PrivacyPolicyPanel);
}

void MainMenuUI::GameExit() {
  if (Platform* platform = world().service<Platform>()) platform->quit();
}

void MainMenuUI::registerType(TypeRegistry& r) {
  r.add<MainMenuUI>("MainMenuUI")
      .field("BtnClickClip", &MainMenuUI::BtnClickClip)
      .field("scores", &MainMenuUI::scores)
      .field("myscore", &MainMenuUI::myscore)
      .field("PrivacyPolicyPanel", &MainMenuUI::PrivacyPolicyPanel)
      .method("btn_Play", &MainMenuUI::btn_Play)
      .method("btn_RemoveAds", &MainMenuUI::btn_RemoveAds)
      .method("btn_More_Fun", &MainMenuUI::btn_More_Fun)
      .method("btn_rate_Now", &MainMenuUI::btn_rate_Now)
      .method("btn_privacy_policy", &MainMenuUI::btn_privacy_policy)
      .method("PrivacyAccept", &MainMenuUI::PrivacyAccept)
      .method("GameExit", &MainMenuUI::GameExit)
      .method("PlaySound", &MainMenuUI::PlaySound);
}

}  // namespace hc
