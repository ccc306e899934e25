#pragma once

struct ImFont;

namespace hc {

class TouchOverlay;

// Draws the touch overlay with Dear ImGui, under the game's UI: the movement
// stick (faint at its resting place while no finger holds it), a mark under
// the look finger, and the buttons, lit while held. Geometry comes from the
// overlay's own layout, so what is drawn is what a finger hits.
class TouchOverlayDrawer {
 public:
  explicit TouchOverlayDrawer(ImFont* font) : font_(font) {}

  void draw(const TouchOverlay& overlay);  // inside an ImGui frame

 private:
  ImFont* font_;
};

}  // namespace hc
