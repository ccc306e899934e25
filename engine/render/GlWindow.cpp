/*
 * Opens a window with a GL context, trying ES 3.0 first if asked and then desktop 3.3 core. Each
 * try sets the context attributes, makes a window and then its context, and cleans up after itself
 * on failure, so the next starts from nothing. The destructor undoes whatever part was reached.
 */
#include "engine/render/GlWindow.h"

namespace hc {
namespace {

void requestContext(GlDialect dialect) {
  // Clears what an earlier try asked for.
  SDL_GL_ResetAttributes();
  const bool es = dialect == GlDialect::Es30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<GlWindow> w(new GlWindow);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  // Set after the start succeeds, so the destructor does not shut down video that never started.
  w->videoStarted_ = true;
  if ((options.tryEs && w->tryOpen(options, GlDialect::Es30)) ||
      w->tryOpen(options, GlDialect::Core33))
    return w;
  error = std::string("no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError();
  return nullptr;
}

bool GlWindow::tryOpen(const WindowOptions& options, GlDialect dialect) {
  // SDL reads the attributes when it makes the window, so they come first.
  requestContext(dialect);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  dialect_ = dialect;
  // A refused vsync is not a reason to fail; the window opens regardless.
  setVsync(options.vsync);
  return true;
}

bool GlWindow::setFullscreen(bool on) {
  return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool GlWindow::setVsync(bool on) {
  return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

GlWindow::~GlWindow() {
  // The context goes before its window, and both before the video system.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts pixels, which can outnumber the window's own units on a high-DPI screen.
glm::ivec2 GlWindow::drawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace hc
