#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/render/FrameClock.h"
#include "engine/render/GlWindow.h"
#include "engine/render/MinimapDrawer.h"
#include "engine/render/SceneFade.h"

struct ImFont;

namespace hc {

class GlFrameTarget;
class GlUiRenderer;
class GlRenderer;
class TouchOverlay;
class TouchOverlayDrawer;
class UiDrawer;
class World;

// The game's window: an SDL window with its GL context, the 3D renderer and
// the ImGui UI drawn over it. One frame of the app:
//
//   while (host->pumpEvents(feedInput)) {
//     world.step(host->frameDelta());
//     host->draw(world);
//   }
class WindowHost {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  // Null, with the reason in `error`, when there is no display or no usable GL.
  static std::unique_ptr<WindowHost> create(const WindowOptions& options = {},
                                            std::string* error = nullptr);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Hands every pending event to the UI and then to `onEvent`; false once
  // the window was asked to close.
  bool pumpEvents(const EventHandler& onEvent = {});
  // 3D scene, then the touch overlay (when given) and the UI over it, then
  // shows the frame. A GL fault of the scene renderer is reported once in the
  // world's log.
  void draw(World& world, const TouchOverlay* touch = nullptr);
  // Call before stepping the world. When the last step asked for a scene
  // load, the frame on show sinks into black first: the world is drawn as it
  // stands, its UI taking no input, while `pump` (the caller's event pump)
  // keeps the window live. Returns false when `pump` did.
  bool fadeOutBeforeLoad(World& world, const std::function<bool()>& pump);
  // Writes the last drawn frame as a PNG; false when the window was opened
  // without keepFrames.
  bool screenshot(const std::string& pngPath) const;

  // The window mode of the player's settings; a change the window cannot
  // take is left for the next call.
  void setFullscreen(bool on);
  void setVsync(bool on);

  // Hides the cursor and reports only mouse motion (first-person look).
  void setRelativeMouse(bool on);
  // Real seconds since the previous call, for world.step.
  double frameDelta() { return clock_.tick(); }
  // True while the pointer is over a UI widget or one is in use, and while
  // a text field has the keyboard: the game should not take that input.
  bool uiWantsMouse() const;
  bool uiWantsKeyboard() const;
  // A UI button or text field lies at this point (fractions of the window).
  bool uiWidgetAt(glm::vec2 at) const;

  GlDialect dialect() const { return window_->dialect(); }
  glm::ivec2 drawableSize() const { return window_->drawableSize(); }

 private:
  WindowHost() = default;
  void startUi();
  void drawFrame(World& world, const TouchOverlay* touch, bool uiTakesInput);

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlFrameTarget> target_;
  std::unique_ptr<GlUiRenderer> uiRenderer_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<UiDrawer> ui_;
  std::unique_ptr<TouchOverlayDrawer> touch_;
  bool uiStarted_ = false;
  bool controllersStarted_ = false;
  bool glErrorReported_ = false;
  bool fullscreen_ = false;
  bool vsync_ = true;
  FrameClock clock_;
  MinimapDrawer minimap_;
  SceneFade fade_;
};

}  // namespace hc
