/*
 * Drives the start-up screen, menus, level selection, loading screen and settings panel by
 * pressing their buttons, then reads what reached the recording platform, ads and audio devices.
 * press() finds a button by its path in the loaded scene, so the right scene has to be loaded
 * first. The devices keep adding to their lists, so a test that compares whole lists clears them
 * before the step it is about. A second makeGame() on the same scratch folder plays the part of a
 * restart.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/core/AdsManager.h"
#include "game/frontend/DontDestroyOnLoad.h"
#include "game/frontend/LevelSelection.h"
#include "game/frontend/MainMenuUI.h"
#include "game/player/SC_FPSController.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The menus through the recording devices: what the platform, the ads
// package and the speakers were asked for.
class FrontEndTest : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    makeGame();
  }
  const std::vector<std::string>& platformCalls() { return platform_->calls(); }
  std::size_t soundCount(const std::string& line) {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  void press(const std::string& path) {
    GameObject* object = world().findPath(path);
    // A failed ASSERT leaves this helper only; the calling test is marked as failed but goes on
    // with its next line.
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->GetComponent<Button>()->Press()) << path;
  }
  Settings& settings() { return *world().service<Settings>(); }
};

TEST_F(FrontEndTest, StartUpScreenSpinsThenOpensTheMenuWhichTakesTheSpinnerAway) {
  load("Splash");
  EXPECT_EQ(platformCalls(), std::vector<std::string>{"spinner large"});
  // 3.1 seconds are 186 frames, within which the start-up screen has to hand over to the menu.
  seconds(3.1);
  EXPECT_EQ(world().scenes().activeSceneName(), "MainMenu");
  EXPECT_EQ(platformCalls(), (std::vector<std::string>{"spinner large", "spinner stopped"}));
  EXPECT_FALSE(platform_->activitySpinner());
}

TEST_F(FrontEndTest, EveryLoadOfTheStartUpScreenLeavesOneKeptAliveObject) {
  load("Splash");
  // The second load would bring a second kept-alive object if the newcomer did not give way to the
  // first.
  load("Splash");
  load("MainMenu");
  std::size_t carriers = 0;
  // Searches below each root in the world, so a duplicate is counted wherever it hangs.
  for (const auto& root : world().roots())
    carriers += root->GetComponentsInChildren<DontDestroyOnLoad>(true).size();
  EXPECT_EQ(carriers, 1u);
  EXPECT_TRUE(DontDestroyOnLoad::created());
  ASSERT_TRUE(AdsManager::instance);
  // The ads facade sits on the kept-alive object, which is how it outlasts the scene that brought
  // it.
  EXPECT_NE(AdsManager::instance->gameObject().GetComponent<DontDestroyOnLoad>(), nullptr);
}

TEST_F(FrontEndTest, MenuRequestsTheTopSmartBannerAndRunsSoundAndTimeAgain) {
  load("Splash");
  // Time stands still and sound is paused as the menu comes up, so the checks below can pass only
  // if loading it sets both going again.
  world().time().setTimeScale(0.0f);
  world().service<AudioSystem>()->setPaused(true);  // as a level won just before leaves it
  ASSERT_TRUE(world().scenes().LoadScene("MainMenu"));
  frames(1);
  EXPECT_EQ(adsCalls("showBanner top smart"), 1u);
  EXPECT_FALSE(world().service<AudioSystem>()->paused());
  EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
  press("Canvas/btnRemoveAds");
  EXPECT_EQ(soundCount("play click on Menu"), 1u);
}

TEST_F(FrontEndTest, ButtonsClickExceptAcceptAndExit) {
  load("MainMenu");
  for (const char* path : {"Canvas/btnRate", "Canvas/btnMoreGames", "Canvas/btnPrivacy",
                           "Canvas/btnRemoveAds", "Canvas/btnPlay"})
    press(path);
  EXPECT_EQ(soundCount("play click on Menu"), 5u);
  // Starts from a fresh menu, as the presses above may have opened panels. Clearing the audio
  // record then limits the count of 0 to the two presses that follow.
  load("MainMenu");
  audio_->clear();
  press("Canvas/PrivacyPolicyPanel/btnAccept");
  press("Canvas/btnExit");
  EXPECT_EQ(soundCount("play click on Menu"), 0u);
  EXPECT_TRUE(platform_->quitRequested());
}

TEST_F(FrontEndTest, LinksOpenOnlyAsHttpsAddresses) {
  struct Case {
    std::string url;
    std::string platformCall;  // empty: nothing opened
    std::string logLine;
  };
  // The last row has the right scheme but nothing after it, so checking the prefix alone would not
  // be enough to refuse it.
  const Case cases[] = {
      {"https://housecaper.example/store", "openUrl https://housecaper.example/store", ""},
      {"", "", "MainMenuUI: no address is set for storeListingUrl; nothing opened"},
      {"http://housecaper.example/store", "",
       "MainMenuUI: storeListingUrl is not an https address; not opened"},
      {"file:///etc/passwd", "", "MainMenuUI: storeListingUrl is not an https address; not opened"},
      {"https://", "", "MainMenuUI: storeListingUrl is not an https address; not opened"},
  };
  load("MainMenu");
  for (const Case& c : cases) {
    // Both records are emptied for each row, so a call or log line from an earlier address cannot
    // satisfy a later one.
    platform_->clearCalls();
    world().log().clear();
    settings().set("storeListingUrl", c.url);
    press("Canvas/btnRate");
    // A refused address expects an empty list of calls, which differs from a list holding one
    // empty string.
    const std::vector<std::string> opened =
        c.platformCall.empty() ? std::vector<std::string>{} : std::vector{c.platformCall};
    EXPECT_EQ(platformCalls(), opened) << c.url;
    if (!c.logLine.empty()) {
      EXPECT_EQ(logCount(c.logLine), 1u) << c.url;
    }
  }
}

TEST_F(FrontEndTest, ShippedSettingsGiveThePrivacyPolicyAndTheUsersFileOverridesThem) {
  load("MainMenu");
  press("Canvas/btnPrivacy");
  // Compares with the setting itself, so the shipped address can change without breaking this
  // test.
  EXPECT_EQ(platformCalls(),
            std::vector<std::string>{"openUrl " + settings().text("privacyPolicyUrl")});
  EXPECT_TRUE(settings().text("privacyPolicyUrl").starts_with("https://"));

  // The scratch folder is also the game's config folder, so this is the user's settings file. It
  // is picked up by the next makeGame(). The number 5 is no text, and it must not spoil the valid
  // entry next to it.
  std::ofstream(dataDir_ / Settings::kFileName)
      << R"({ "privacyPolicyUrl": "https://mirror.example/privacy", "storeListingUrl": 5 })";
  makeGame();
  EXPECT_EQ(settings().text("privacyPolicyUrl"), "https://mirror.example/privacy");
  EXPECT_FALSE(settings().text("storeListingUrl").empty());  // the bad override is skipped
}

TEST_F(FrontEndTest, LevelPlaySpinsAtOnceAndBackAsksForAnInterstitialFirst) {
  // Stored before the level screen loads, and above 4, so that level04 can be chosen below.
  store().setInt("levelUnlock", 5);
  load("Splash");  // brings the ads facade
  load("LevelSelection");
  EXPECT_EQ(platformCalls().back(), "cursor unlocked");
  press("Canvas/grid/level04");
  press("Canvas/startmission/btnPlay");
  EXPECT_EQ(platformCalls().back(), "spinner large");
  EXPECT_FALSE(world().findPath("Canvas/startmission")->GetComponent<Animator>()->enabled());

  load("LevelSelection");
  // Without clearing, the exact comparisons below would also see the calls made by the start-up
  // screen and the first visit.
  ads_->clearCalls();
  platform_->clearCalls();
  press("Canvas/btnBack");
  EXPECT_EQ(ads_->calls(), std::vector<std::string>{"showInterstitial"});
  EXPECT_EQ(platformCalls(), std::vector<std::string>{"spinner large"});
  EXPECT_EQ(soundCount("play click on LevelSelect"), 0u);  // this screen plays no click
}

TEST_F(FrontEndTest, LoadingScreenKeepsTheSpinnerUntilTheLevelHasLoaded) {
  load("LoadingScene");
  // load() has already run one frame, and the spinner must still be on after it. The next frame
  // brings the level and has to stop it.
  EXPECT_TRUE(platform_->activitySpinner());
  frames(1);
  EXPECT_EQ(world().scenes().activeSceneName(), "GamePlay");
  EXPECT_FALSE(platform_->activitySpinner());
}

// The settings panel of the main menu and of the pause panel: each line
// shows its setting, the arrows step it within its range, and the change is
// in force at once and still there after a restart.
TEST_F(FrontEndTest, SettingsWrittenInThePanelAreShownAppliedAndSurviveARestart) {
  load("MainMenu");
  press("Canvas/btnSettings");
  ASSERT_TRUE(world().findPath("SettingsPanel")->activeInHierarchy());
  // Looks the label up on each call, so it still works after makeGame() has replaced the world.
  const auto shown = [&](const std::string& row) {
    return world().findPath("SettingsPanel/rows/" + row + "/value")->GetComponent<Text>()->text;
  };
  EXPECT_EQ(shown("musicVolume"), "80%");
  EXPECT_EQ(shown("invertY"), "Off");
  EXPECT_EQ(shown("fieldOfView"), "65°");
  const auto pressTimes = [&](const std::string& path, int times) {
    for (int i = 0; i < times; ++i) press("SettingsPanel/rows/" + path);
  };
  // One step is 10%, so two presses take 80% to 100% and the other three must change nothing.
  pressTimes("musicVolume/more", 5);  // stops at the top
  pressTimes("effectsVolume/less", 3);
  pressTimes("invertY/more", 1);
  // One step is 5 degrees: 65 goes to 60 and then to 55, the value read back after the restart.
  pressTimes("fieldOfView/less", 2);
  pressTimes("textSize/more", 1);
  EXPECT_EQ(shown("musicVolume"), "100%");
  EXPECT_EQ(shown("effectsVolume"), "70%");
  EXPECT_EQ(shown("invertY"), "On");
  frames(1);
  // Checked with the panel still open, so closing it cannot be what puts the change in force.
  EXPECT_FLOAT_EQ(world().service<AudioSystem>()->volume(AudioBus::Effects), 0.7f);
  press("SettingsPanel/btnBack");
  EXPECT_FALSE(world().findPath("SettingsPanel")->activeInHierarchy());

  makeGame();  // a new run reads the user's file
  const PlayerSettings read = PlayerSettings::read(settings());
  EXPECT_FLOAT_EQ(read.musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(read.effectsVolume, 0.7f);
  EXPECT_TRUE(read.invertY);
  EXPECT_FLOAT_EQ(read.fieldOfView, 55.0f);
  EXPECT_FLOAT_EQ(read.textSize, 1.25f);
  EXPECT_FLOAT_EQ(read.voiceVolume, 1.0f);  // untouched: the default
  // The file the panel wrote must not hide shipped settings that the panel does not show.
  EXPECT_FALSE(settings().text("privacyPolicyUrl").empty());

  play(2);
  press("Canvas/pnGamePlay/btnPause");
  press("Canvas/pnPause/btnSettings");
  EXPECT_EQ(shown("effectsVolume"), "70%");
  press("SettingsPanel/rows/effectsVolume/less");
  // Restarts without leaving the panel, so the press alone must have saved the step from 0.7 to
  // 0.6.
  makeGame();
  EXPECT_FLOAT_EQ(PlayerSettings::read(settings()).effectsVolume, 0.6f);
}

TEST_F(FrontEndTest, TheFieldOfViewSettingIsThePlayersCameraAndNoOther) {
  // Set before the level loads and different from the default 65, so a camera left on the default
  // fails the check.
  settings().set(std::string(PlayerSettings::kFieldOfView), 90.0);
  play(2);
  frames(1);
  ASSERT_TRUE(SC_FPSController::instance);
  GameObject* eyes = SC_FPSController::instance->playerCamera.get();
  ASSERT_NE(eyes, nullptr);
  EXPECT_FLOAT_EQ(eyes->GetComponent<Camera>()->fieldOfView, 90.0f);
}

}  // namespace
}  // namespace hc::test
