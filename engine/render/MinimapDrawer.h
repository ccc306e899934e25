#pragma once

#include <string>

struct ImDrawList;

namespace hc {

class World;

// Draws the minimap in the top right corner while the player is in control:
// a round map with the player's arrow at its centre and one shape per icon
// ("checkpoint" a diamond, "goal" a square, "alarm" a triangle,
// anything else a dot). Sized to the window's height, like the rest of the UI.
class MinimapDrawer {
 public:
  void draw(const World& world) const;

 private:
  static void drawMark(ImDrawList& list, const std::string& kind, float x, float y, float size,
                       unsigned color);
};

}  // namespace hc
