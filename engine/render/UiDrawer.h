#pragma once

#include <vector>

#include <imgui.h>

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
// order so that parents lie under their children. Sizes follow the window:
// font sizes are given for a 720-pixel-high screen.
class UiDrawer {
 public:
  explicit UiDrawer(ImFont* font) : font_(font) {}

  // Call inside an ImGui frame. Buttons clicked this frame are pressed after
  // the whole UI is drawn, so a handler that changes the scene does not cut
  // the walk short.
  void draw(World& world);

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

  void visit(const GameObject& object);
  void drawElement(UIElement& element);
  void drawImage(const Image& image, const PixelRect& r);
  void drawText(const Text& text, const PixelRect& r);
  void drawButton(Button& button, const PixelRect& r);
  void drawInputField(InputField& field, const PixelRect& r);
  PixelRect toPixels(const UIElement& element) const;

  ImFont* font_;
  ImVec2 display_{0.0f, 0.0f};
  float scale_ = 1.0f;
  std::vector<Handle<Button>> clicked_;
  std::vector<PixelRect> widgets_;
};

}  // namespace hc
