/*
 * Ties the SDL window, its GL context, the scene renderer and ImGui into one object that handles
 * events and draws frames. create builds them in order of dependence: window, frame target,
 * renderer, then UI. Both draw and fadeOutBeforeLoad end in drawFrame, which renders the scene
 * first and the ImGui layer over it; they differ in how they move the shared fade and in whether
 * the UI takes input. ImGui's context is global state, so the UI queries work only between startUi
 * and the destructor.
 */
#include "engine/render/WindowHost.h"

#include <cstdio>
#include <stdexcept>

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/render/GlFrameTarget.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/TouchOverlayDrawer.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/UiTheme.h"
#include "engine/runtime/World.h"

namespace hc {

// A window that fails to open skips the try block and leaves its own message in `reason`; a later
// step reports by throwing. Either way the half-built host is destroyed on return, so the
// destructor has to cope with members that were never set. `error` is written only on failure.
std::unique_ptr<WindowHost> WindowHost::create(const WindowOptions& options, std::string* error) {
  std::string reason;
  std::unique_ptr<WindowHost> host(new WindowHost);
  host->window_ = GlWindow::open(options, reason);
  host->fullscreen_ = options.fullscreen;
  host->vsync_ = options.vsync;
  if (host->window_) try {
      host->target_ = std::make_unique<GlFrameTarget>(options.keepFrames);
      host->renderer_ = std::make_unique<GlRenderer>(host->window_->dialect());
      host->startUi();
      return host;
    } catch (const std::exception& e) {
      reason = e.what();
    }
  if (error) *error = reason;
  return nullptr;
}

// The stored mode changes only when the window accepted it, so a refused request still differs on
// the next call and is tried again.
void WindowHost::setFullscreen(bool on) {
  if (on != fullscreen_ && window_->setFullscreen(on)) fullscreen_ = on;
}

void WindowHost::setVsync(bool on) {
  if (on != vsync_ && window_->setVsync(on)) vsync_ = on;
}

void WindowHost::startUi() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  uiStarted_ = true;
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
  // Game controllers reach the menus (and the player) only with their subsystem up.
  controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // The theme comes before the drawers because both are built with the font it returns.
  ImFont* font = applyUiTheme();
  ui_ = std::make_unique<UiDrawer>(font);
  touch_ = std::make_unique<TouchOverlayDrawer>(font);
  if (!ImGui_ImplSDL2_InitForOpenGL(window_->sdl(), window_->context()))
    throw std::runtime_error("the UI could not start on this window");
  uiRenderer_ = std::make_unique<GlUiRenderer>(window_->dialect());
}

// The UI renderer goes while ImGui's context still exists, and the SDL backend shuts down before
// that context is destroyed. window_ is the first member and so the last destroyed, which keeps
// the GL context alive through all the resets here.
WindowHost::~WindowHost() {
  if (uiStarted_) {
    uiRenderer_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  // GL objects go before the context that owns them.
  renderer_.reset();
  target_.reset();
}

bool WindowHost::pumpEvents(const EventHandler& onEvent) {
  bool open = true;
  SDL_Event event;
  // The queue is drained even after a close request, so later events still reach both receivers.
  while (SDL_PollEvent(&event)) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (onEvent) onEvent(event);
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(window_->sdl()))
      open = false;
  }
  return open;
}

void WindowHost::draw(World& world, const TouchOverlay* touch) {
  fade_.advance(world.scenes().activeSceneName(), world.time().unscaledTime());
  drawFrame(world, touch, true);
}

bool WindowHost::fadeOutBeforeLoad(World& world, const std::function<bool()>& pump) {
  if (!fade_.holdsLoad(world.scenes().loadPending())) return true;
  // The fade runs on a clock of its own, leaving clock_ untouched until the loop ends. The tick
  // after it then discards the whole wait, which would otherwise arrive in the world as one long
  // step.
  FrameClock fading;
  while (fade_.holdsLoad(world.scenes().loadPending())) {
    if (!pump()) return false;
    fade_.darken(fading.tick());
    drawFrame(world, nullptr, false);
  }
  clock_.tick();  // the wait is no frame of the world's
  return true;
}

void WindowHost::drawFrame(World& world, const TouchOverlay* touch, bool uiTakesInput) {
  const glm::ivec2 size = window_->drawableSize();
  target_->begin(size);
  renderer_->render(world, size);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR && !glErrorReported_) {
    char line[64];
    std::snprintf(line, sizeof line, "GL error 0x%04x while drawing the scene", error);
    world.log().warning(line);
    glErrorReported_ = true;  // once: the same fault would repeat every frame
  }

  // The backend goes first: it fills in the display size and delta time that ImGui::NewFrame
  // reads.
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (touch) touch_->draw(*touch);
  minimap_.draw(world);
  ui_->draw(world, uiTakesInput);
  // Darkness 0.5 gives alpha 127; anything under 1/255 truncates to 0 and draws nothing. The
  // foreground list lies over every ImGui window, so the UI darkens with the scene.
  if (const auto alpha = static_cast<int>(fade_.darkness() * 255.0f); alpha > 0)
    ImGui::GetForegroundDrawList()->AddRectFilled({0.0f, 0.0f}, ImGui::GetIO().DisplaySize,
                                                  IM_COL32(0, 0, 0, alpha));
  ImGui::Render();
  uiRenderer_->render(*ImGui::GetDrawData());

  target_->finish();
  window_->swap();
}

bool WindowHost::screenshot(const std::string& pngPath) const {
  if (!target_->keepsFrames()) return false;
  const glm::ivec2 size = target_->size();
  return writePng(pngPath, size.x, size.y, target_->readPixels(), true);
}

void WindowHost::setRelativeMouse(bool on) {
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

// Asks about items, not WantCaptureMouse, which is also true over the bare background of a window.
bool WindowHost::uiWantsMouse() const {
  return ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
}

bool WindowHost::uiWantsKeyboard() const {
  return ImGui::GetIO().WantTextInput;
}

// Fractions become ImGui display units, not drawable pixels: x = 0.5 on a display 1280 wide is
// 640.
bool WindowHost::uiWidgetAt(glm::vec2 at) const {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  return ui_->widgetAt({at.x * display.x, at.y * display.y});
}

}  // namespace hc
