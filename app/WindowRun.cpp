#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "app/FrameLoop.h"
#include "app/QuitSignals.h"
#include "app/Runs.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputEvents.h"
#include "engine/input/TouchOverlay.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/render/FrameStats.h"
#include "engine/render/WindowHost.h"
#include "engine/runtime/Log.h"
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

// SDL can open a window with no display to show it on; autoplay then plays
// headless rather than unseen at real speed.
bool displayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// How long the first frame took to reach the screen, for the log.
void logFirstFrame(World& world, std::chrono::steady_clock::time_point started) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  world.log().write("first frame drawn after " + std::to_string(ms.count()) + " ms");
}

// The window opens in the mode the player chose, unless this run says otherwise.
WindowOptions windowFor(const Options& options) {
  Log quiet;  // the game logs the settings' faults itself when it reads them
  quiet.setRetain(false);
  const PlayerSettings chosen = PlayerSettings::read(loadSettings(configFrom(options), quiet));
  WindowOptions window;
  window.fullscreen = options.fullscreen.value_or(chosen.fullscreen);
  window.vsync = chosen.vsync;
  window.keepFrames = !options.screenshot.empty();
  if (options.width > 0) {
    window.width = options.width;
    window.height = options.height;
  }
  return window;
}

void applyWindowSettings(WindowHost& host, const Settings& settings) {
  const PlayerSettings chosen = PlayerSettings::read(settings);
  host.setFullscreen(chosen.fullscreen);
  host.setVsync(chosen.vsync);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game in its window: devices, mouse look and touch wired to the game,
// one frame at a time.
class WindowSession {
 public:
  WindowSession(WindowHost& host, const Options& options)
      : host_(host),
        game_(windowConfig(options), desktopBackends),
        mouse_(host),
        touch_(host, overlay_) {
    if (options.touch) overlay_.show();
    if (options.fullscreen)
      game_.settings().setForThisRun(std::string(PlayerSettings::kFullscreen), *options.fullscreen);
  }
  ~WindowSession() { game_.shutdown(); }

  Game& game() { return game_; }
  // False once the window was closed or the game or a signal asked to quit.
  // A frame left undrawn skips the fade out of a scene change as well.
  bool frame(double dt, bool draw = true) {
    if (!pump()) return false;
    if (draw && !host_.fadeOutBeforeLoad(game_.world(), [this] { return pump(); })) return false;
    game_.frame(dt);
    mouse_.update(game_.input(), game_.world());
    touch_.update(game_.input(), game_.world());
    applyWindowSettings(host_, game_.settings());
    if (draw) host_.draw(game_.world(), touch_.toDraw());
    return true;
  }

 private:
  static GameConfig windowConfig(const Options& options) {
    GameConfig config = configFrom(options);
    config.retainLog = false;
    return config;
  }
  bool pump() {
    return host_.pumpEvents([this](const SDL_Event& e) { feed(e); }) &&
           !game_.platform().quitRequested() && !signals_.requested();
  }
  void feed(const SDL_Event& e) {
    if (isGoingToBackground(e)) game_.store().flush();
    mouse_.onEvent(e);
    if (isKeyboardEvent(e) && host_.uiWantsKeyboard()) return;
    touch_.onEvent(e);
    if (isMouseEvent(e) && !mouse_.captured() && e.type != SDL_MOUSEBUTTONUP) return;
    feedSdlEvent(device_, e);
  }

  const QuitSignals signals_;  // in place of the window's own INT and TERM handlers
  WindowHost& host_;
  Game game_;
  DeviceInput& device_ = game_.input().addSource(std::make_unique<DeviceInput>());
  TouchOverlay& overlay_ = game_.input().addSource(std::make_unique<TouchOverlay>());
  MouseCapture mouse_;
  WindowTouch touch_;
};

// Frames of a fixed step kept to `speed` times real time: it waits when
// ahead, and when drawing cannot keep up it skips drawing some frames (but
// shows one at least every tenth of a second) rather than fall behind.
class RealTimePacer {
 public:
  RealTimePacer(double frameStep, double speed)
      : frameStep_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(frameStep / speed))) {}

  bool shouldDraw() const {
    const auto now = Clock::now();
    return now <= due_ || now - drawn_ >= kLongestUndrawn;
  }
  void frameDone(bool drew) {
    const auto now = Clock::now();
    if (drew) drawn_ = now;
    due_ += frameStep_;
    if (due_ > now) std::this_thread::sleep_until(due_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kLongestUndrawn = std::chrono::milliseconds(100);
  Clock::duration frameStep_;
  Clock::time_point due_ = Clock::now();
  Clock::time_point drawn_ = Clock::now();
};

bool screenshotDue(Game& game, const Options& options) {
  return !options.screenshot.empty() &&
         game.world().time().unscaledTime() >= options.screenshotAfter;
}

int takeScreenshot(const WindowHost& host, const Options& options) {
  if (host.screenshot(options.screenshot)) return 0;
  std::cerr << "housecaper: could not write " << options.screenshot << "\n";
  return 1;
}

}  // namespace

int runWindow(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  std::string why;
  std::unique_ptr<WindowHost> host = WindowHost::create(windowFor(options), &why);
  if (!host) {
    std::cout << "No display (" << why
              << "): playing the campaign headless with autoplay instead.\n";
    return runAutoplayHeadless(options);
  }
  int status = 0;
  FrameStats stats;
  {
    WindowSession session(*host, options);
    Game& game = session.game();
    game.start(options.scene);
    for (bool firstFrame = true;; firstFrame = false) {
      const double delta = host->frameDelta();
      if (!firstFrame) stats.add(delta);  // the first one spans the start-up
      if (!session.frame(std::min(delta, kLongestFrame))) break;
      if (firstFrame) logFirstFrame(game.world(), started);
      if (screenshotDue(game, options)) {
        status = takeScreenshot(*host, options);
        break;
      }
      if (options.quitAfter && secondsSince(started) >= *options.quitAfter) break;
    }
  }  // the session shuts the game down: its progress is on disk
  if (options.frameStats) std::cout << stats.summary() << std::endl;
  return status;
}

int runAutoplay(const Options& options) {
  if (options.headless) return runAutoplayHeadless(options);
  std::string why = "no DISPLAY or WAYLAND_DISPLAY is set";
  std::unique_ptr<WindowHost> host =
      displayNamed() ? WindowHost::create(windowFor(options), &why) : nullptr;
  if (!host) {
    std::cout << "No display (" << why << "): autoplay plays headless.\n";
    return runAutoplayHeadless(options);
  }
  WindowSession session(*host, options);
  RealTimePacer pacer(options.dt, options.speed);
  std::optional<int> shot;  // the screenshot's status once taken
  const auto stepFrame = [&] {
    const bool due = screenshotDue(session.game(), options);
    const bool draw = due || pacer.shouldDraw();
    if (!session.frame(options.dt, draw)) throw RunStopped{};
    pacer.frameDone(draw);
    if (due) {
      shot = takeScreenshot(*host, options);
      throw RunStopped{};
    }
  };
  const int status = playAutoplay(session.game(), stepFrame, options);
  return shot.value_or(status);
}

}  // namespace hc
