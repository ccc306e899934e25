#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputEvents.h"
#include "engine/input/TouchOverlay.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Store.h"
#include "engine/render/FrameStats.h"
#include "engine/render/WindowHost.h"
#include "engine/services/OfflineAdsProvider.h"

namespace hc {
namespace {

constexpr double kLongestFrame = 0.1;  // a stall (a drag of the window) is not a time jump

Backends desktopBackends(World& world) {
  Backends b;
  b.platform = std::make_unique<DesktopPlatform>(world.log());
  b.ads = std::make_unique<OfflineAdsProvider>(world.service<Store>());
  b.audio = SdlAudioBackend::open(world.log());
  if (!b.audio) b.audio = std::make_unique<NullAudioBackend>();  // no sound device: play silently
  return b;
}

// The player's controls are up and the game runs (no pause, no dialogue).
bool playerInControl(const Input& input, const World& world) {
  return input.controlsLive() && world.time().timeScale() > 0.0f;
}

// First-person look takes the mouse while the player is in control; Escape
// gives it back for the menus, a click takes it again.
class MouseCapture {
 public:
  explicit MouseCapture(WindowHost& host) : host_(host) {}

  void onEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) released_ = true;
    if (e.type == SDL_MOUSEBUTTONDOWN && !host_.uiWantsMouse()) released_ = false;
  }
  void update(const Input& input, const World& world) {
    const bool want = !released_ && playerInControl(input, world);
    if (want != captured_) host_.setRelativeMouse(want);
    captured_ = want;
  }
  bool captured() const { return captured_; }

 private:
  WindowHost& host_;
  bool released_ = false;
  bool captured_ = false;
};

bool isFingerEvent(const SDL_Event& e) {
  return e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP;
}

// The touch overlay in the window. Like the mouse look, fingers reach it only
// while the player is in control, and a finger that lands on a UI button is
// the UI's; any touch shows the overlay all the same.
class WindowTouch {
 public:
  WindowTouch(WindowHost& host, TouchOverlay& overlay) : host_(host), overlay_(overlay) {}

  void onEvent(const SDL_Event& e) {
    const bool forUi = e.type == SDL_FINGERDOWN && host_.uiWidgetAt({e.tfinger.x, e.tfinger.y});
    if (isFingerEvent(e) && (!inPlay_ || forUi)) {
      overlay_.show();
      return;
    }
    feedSdlTouch(overlay_, e);
  }
  void update(const Input& input, const World& world) {
    const glm::ivec2 size = host_.drawableSize();
    if (size.y > 0) overlay_.setAspect(static_cast<float>(size.x) / static_cast<float>(size.y));
    inPlay_ = playerInControl(input, world);
    if (!inPlay_) overlay_.releaseAll();
  }
  const TouchOverlay* toDraw() const { return inPlay_ && overlay_.shown() ? &overlay_ : nullptr; }

 private:
  WindowHost& host_;
  TouchOverlay& overlay_;
  bool inPlay_ = false;
};

// Leaving the game (another window, or a phone sending the app to the
// background) is a moment the progress must be on disk.
bool isGoingToBackground(const SDL_Event& e) {
  return e.type == SDL_APP_WILLENTERBACKGROUND ||
         (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

bool isKeyboardEvent(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
}
bool isMouseEvent(const SDL_Event& e) {
  return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
}

int playDemoInstead(const Options& options, const std::string& why) {
  std::cout << "No display (" << why << "): playing the headless autoplay demo instead.\n";
  Options demo = options;
  demo.scenario = (assetsFolder(options.assetsDir) / "walkthroughs" / "demo.scenario").string();
  demo.log = true;
  return runScenario(demo);
}

// How long the first frame took to reach the screen, for the log.
void logFirstFrame(World& world, std::chrono::steady_clock::time_point started) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  world.log().write("first frame drawn after " + std::to_string(ms.count()) + " ms");
}

}  // namespace

int runWindow(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  std::string why;
  std::unique_ptr<WindowHost> host = WindowHost::create({}, &why);
  if (!host) return playDemoInstead(options, why);
  const QuitSignals signals;  // in place of the window's own INT and TERM handlers
  GameConfig config = configFrom(options);
  config.retainLog = false;
  Game game(config, desktopBackends);
  DeviceInput& device = game.input().addSource(std::make_unique<DeviceInput>());
  TouchOverlay& overlay = game.input().addSource(std::make_unique<TouchOverlay>());
  if (options.touch) overlay.show();
  game.start(options.scene);
  MouseCapture mouse(*host);
  WindowTouch touch(*host, overlay);
  const auto feed = [&](const SDL_Event& e) {
    if (isGoingToBackground(e)) game.store().flush();
    mouse.onEvent(e);
    if (isKeyboardEvent(e) && host->uiWantsKeyboard()) return;
    touch.onEvent(e);
    if (isMouseEvent(e) && !mouse.captured() && e.type != SDL_MOUSEBUTTONUP) return;
    feedSdlEvent(device, e);
  };
  int status = 0;
  FrameStats stats;
  bool firstFrame = true;
  while (host->pumpEvents(feed) && !game.platform().quitRequested() && !signals.requested()) {
    const double delta = host->frameDelta();
    if (!firstFrame) stats.add(delta);  // the first one spans the start-up
    game.frame(std::min(delta, kLongestFrame));
    mouse.update(game.input(), game.world());
    touch.update(game.input(), game.world());
    host->draw(game.world(), touch.toDraw());
    if (firstFrame) logFirstFrame(game.world(), started);
    firstFrame = false;
    if (!options.screenshot.empty() &&
        game.world().time().unscaledTime() >= options.screenshotAfter) {
      status = host->screenshot(options.screenshot) ? 0 : 1;
      if (status) std::cerr << "housecaper: could not write " << options.screenshot << "\n";
      break;
    }
  }
  game.shutdown();
  if (options.frameStats) std::cout << stats.summary() << std::endl;
  return status;
}

}  // namespace hc
