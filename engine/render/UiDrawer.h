#pragma once

#include <string_view>
#include <vector>

#include <imgui.h>

#include "engine/render/UiTheme.h"
#include "engine/runtime/Handle.h"

namespace hc {

class Button;
class GameObject;
class Image;
class InputField;
class Text;
class UIElement;
class World;

// Draws the world's retained UI with Dear ImGui: every live element, in scene
// order so that parents lie under their children, in the theme's look
// (UiTheme, UiShapes). Sizes follow the window: font sizes are given for a
// 720-pixel-high screen, times the player's text size setting, as far as the
// words still fit their box.
//
// A button switched off is drawn greyed and takes no press. What is drawn
// later lies on top: a full-screen image (a modal panel's backdrop) shuts off
// every button under it, and the mouse reaches only the topmost element
// under it. Outside play (menus, pauses) the buttons are also reached with
// the keyboard (the arrow keys, then Space or Enter) and a game controller
// (d-pad or stick, then A). The platform's activity spinner turns in the
// lower-right corner while it is up.
class UiDrawer {
 public:
  explicit UiDrawer(ImFont* font) : font_(font) {}

  // Call inside an ImGui frame. Buttons clicked this frame are pressed after
  // the whole UI is drawn, so a handler that changes the scene does not cut
  // the walk short. Without `takesInput` the UI only shows (while a scene
  // change fades out, a second click must not reach the old scene).
  void draw(World& world, bool takesInput = true);

  // Whether a button or text field was drawn at this pixel in the last frame
  // (a touch there is meant for the UI, not for the touch controls).
  bool widgetAt(ImVec2 pixel) const;

 private:
  struct PixelRect {
    ImVec2 min, max;
    ImVec2 size() const { return {max.x - min.x, max.y - min.y}; }
    bool contains(ImVec2 p) const {
      return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
  };

  struct Entry {
    UIElement* element;
    PixelRect rect;
  };

  void visit(const GameObject& object);
  void setNavigation(const World& world);
  bool reachable(std::size_t index) const;
  void drawElement(std::size_t index);
  void drawImage(const Image& image, const PixelRect& r);
  void drawText(const Text& text, const PixelRect& r);
  float fittingPixels(const Text& text, const PixelRect& r) const;
  std::vector<std::string_view> wrappedLines(std::string_view text, float px, float width) const;
  float lineWidth(std::string_view line, float px) const;
  void drawButton(Button& button, const PixelRect& r, bool interactive);
  void drawSpinner(const World& world);
  void drawInputField(InputField& field, const PixelRect& r);
  PixelRect toPixels(const UIElement& element) const;

  ImFont* font_;
  ImVec2 display_{0.0f, 0.0f};
  UiMetrics metrics_{720.0f, 1.0f};
  std::vector<Handle<Button>> clicked_;
  std::vector<PixelRect> widgets_;
  std::vector<Entry> entries_;  // this frame's elements, in drawing order
  std::size_t modalFloor_ = 0;  // buttons drawn before this entry are covered
  bool navigation_ = false;
  bool takesInput_ = true;
};

}  // namespace hc
