#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "engine/platform/Store.h"
#include "game/core/GameManager.h"
#include "game/core/StoreKeys.h"
#include "game/frontend/LevelSelection.h"
#include "game/frontend/MainMenuUI.h"

namespace hc {
namespace {

constexpr double kLongestWait = 600.0;  // ten minutes of game time
constexpr double kScreenWait = 30.0;    // seconds a menu screen may take to come up
constexpr double kLevelEndWait = 60.0;  // seconds after its walkthrough a level may take to end
constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kLevelGrid = "LevelSelection";
constexpr const char* kLoadingScreen = "LoadingScene";
constexpr const char* kGamePlay = "GamePlay";
constexpr const char* kPlayButton = "Canvas/btnPlay";
constexpr const char* kPrivacyAccept = "btnAccept";  // in the privacy panel
constexpr const char* kMissionPlay = "btnPlay";      // in the mission-start dialog

std::filesystem::path walkthroughOf(const std::filesystem::path& folder, int level) {
  std::ostringstream name;
  name << "level" << std::setw(2) << std::setfill('0') << level << ".scenario";
  return folder / name.str();
}

bool shown(const Handle<GameObject>& object) {
  const GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

// A muted stream: walkthroughs' own reports stay out of the per-level lines.
std::ostream& quiet() {
  static std::ostream muted(nullptr);
  return muted;
}

}  // namespace

Autoplay::Autoplay(Game& game, std::function<void()> stepFrame, double frameStep, std::ostream& out,
                   std::ostream& err)
    : game_(game),
      stepFrame_(std::move(stepFrame)),
      longestWaitFrames_(static_cast<std::uint64_t>(kLongestWait / frameStep)),
      out_(out),
      err_(err),
      runner_(game, frameStep, quiet(), err, stepFrame_) {
  runner_.playerInputsOnly();
}

int Autoplay::run(const AutoplayPlan& plan) {
  int level = storedLevel(plan);
  try {
    game_.start();
    throughTheMenus(level);
  } catch (const std::exception& e) {
    err_ << "autoplay: the menus did not lead to level " << level << ": " << e.what() << "\n";
    return 1;
  }
  for (;; ++level) {
    const std::filesystem::path walkthrough =
        plan.walkthrough.empty() ? walkthroughOf(plan.walkthroughs, level) : plan.walkthrough;
    if (!std::filesystem::is_regular_file(walkthrough)) {
      out_ << "level " << level << " has no walkthrough (" << walkthrough.string()
           << "): autoplay stops here\n";
      return 0;
    }
    const LevelPlayed played = playLevel(level, walkthrough);
    if (!plan.walkthrough.empty()) return played.everyLinePassed ? 0 : 1;
    if (!played.won) return 1;
    if (plan.onlyLevel) return 0;
    try {
      if (!pressNext()) {
        out_ << "every level is won\n";
        return 0;
      }
      waitForTheLevel();
    } catch (const std::exception& e) {
      err_ << "autoplay: level " << level + 1 << " did not open: " << e.what() << "\n";
      return 1;
    }
  }
}

// Where the store says the player is; a single level asked for is first
// stored as the one reached, as if the player had got there.
int Autoplay::storedLevel(const AutoplayPlan& plan) {
  Store& store = game_.store();
  if (plan.onlyLevel) {
    writeKey(&store, StoreKeys::Level, *plan.onlyLevel);
    const int unlocked = readKey(&store, StoreKeys::LevelUnlock);
    writeKey(&store, StoreKeys::LevelUnlock, std::max(unlocked, *plan.onlyLevel));
  }
  return readKey(&store, StoreKeys::Level);
}

// The start-up screen opens the main menu by itself; the privacy notice is
// accepted when it is up, then Play, the level's button in the grid and Play
// in the mission dialog, and the loading screen brings the level.
void Autoplay::throughTheMenus(int level) {
  waitForScene(kMainMenu);
  const MainMenuUI* menu = MainMenuUI::instance.get();
  if (menu && shown(menu->PrivacyPolicyPanel))
    runner_.runLine("click " + menu->PrivacyPolicyPanel.get()->path() + "/" + kPrivacyAccept);
  runner_.runLine(std::string("click ") + kPlayButton);
  waitForScene(kLevelGrid);
  const LevelSelection* grid = game_.world().findObjectOfType<LevelSelection>();
  if (!grid) throw std::runtime_error("the level grid has no LevelSelection");
  const auto index = static_cast<std::size_t>(level - 1);
  const Button* button = index < grid->levels.size() ? grid->levels[index].get() : nullptr;
  if (!button) throw std::runtime_error("the level grid has no button for this level");
  runner_.runLine("click " + button->gameObject().path());
  const GameObject* dialog = grid->startmission.get();
  if (!dialog) throw std::runtime_error("the level grid has no mission-start dialog");
  runner_.runLine("click " + dialog->path() + "/" + kMissionPlay);
  waitForTheLevel();
}

void Autoplay::waitUntil(const std::string& what, const std::function<bool()>& ready) {
  if (!playUntil(game_.world(), stepFrame_, kScreenWait, longestWaitFrames_, ready)) {
    std::ostringstream seconds;
    seconds << kScreenWait;
    throw std::runtime_error(what + " did not come up within " + seconds.str() +
                             " s (the scene is \"" + game_.world().scenes().activeSceneName() +
                             "\")");
  }
  stepFrame_();  // a person sees a screen once it has been drawn
}

void Autoplay::waitForScene(const std::string& scene) {
  waitUntil("the scene \"" + scene + "\"",
            [&] { return game_.world().scenes().activeSceneName() == scene; });
}

// Through the loading screen: the level that was in play is not the one that comes.
void Autoplay::waitForTheLevel() {
  waitForScene(kLoadingScreen);
  waitUntil("the level", [&] {
    return game_.world().scenes().activeSceneName() == kGamePlay && GameManager::instance.get();
  });
}

// The walkthrough, then until the level has ended; a failed line is a loss.
Autoplay::LevelPlayed Autoplay::playLevel(int level, const std::filesystem::path& walkthrough) {
  const double simulatedFrom = game_.world().time().unscaledTime();
  const auto wallFrom = std::chrono::steady_clock::now();
  LevelPlayed played;
  played.everyLinePassed = runner_.runFile(walkthrough) == 0;
  if (played.everyLinePassed) {
    try {
      playUntil(game_.world(), stepFrame_, kLevelEndWait, longestWaitFrames_,
                [&] { return levelEnded(); });
    } catch (const std::runtime_error& e) {
      err_ << walkthrough.string() << ": after the last line: " << e.what() << "\n";
    }
    const GameManager* manager = GameManager::instance.get();
    played.won = manager && manager->completed() && shown(manager->pnLevelComplete);
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallFrom;
  out_ << "level " << level << (played.won ? " won, " : " lost, ") << std::fixed
       << std::setprecision(1) << game_.world().time().unscaledTime() - simulatedFrom
       << " simulated s, " << std::setprecision(2) << wall.count() << " wall s" << std::defaultfloat
       << std::endl;
  return played;
}

bool Autoplay::levelEnded() {
  const GameManager* manager = GameManager::instance.get();
  return !manager || shown(manager->pnLevelComplete) || shown(manager->pnGameOver);
}

// False when the win panel has no Next (the last level).
bool Autoplay::pressNext() {
  const GameManager* manager = GameManager::instance.get();
  if (!manager || !shown(manager->nextButton)) return false;
  runner_.runLine("click " + manager->nextButton.get()->path());
  return true;
}

}  // namespace hc
