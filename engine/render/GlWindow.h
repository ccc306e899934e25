#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/render/GlDialect.h"

namespace hc {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "House Caper";
  bool hidden = false;      // for tests and screenshots on a desktop
  bool fullscreen = false;  // the desktop's own resolution, without a border
  bool vsync = true;
  bool tryEs = true;        // false: go straight to desktop GL 3.3 core
  bool keepFrames = false;  // keep each finished frame so that it can be saved as a picture
};

// An SDL window with a current GL context: OpenGL ES 3.0 when the driver
// gives one, else desktop GL 3.3 core.
class GlWindow {
 public:
  // Null, with the reason in `error`, when no window or context can be made.
  static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_GLContext context() const { return context_; }
  GlDialect dialect() const { return dialect_; }
  glm::ivec2 drawableSize() const;
  void swap() const { SDL_GL_SwapWindow(window_); }
  // Both return whether the window took the change.
  bool setFullscreen(bool on);
  bool setVsync(bool on);

 private:
  GlWindow() = default;
  bool tryOpen(const WindowOptions& options, GlDialect dialect);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GlDialect dialect_ = GlDialect::Es30;
  bool videoStarted_ = false;
};

}  // namespace hc
