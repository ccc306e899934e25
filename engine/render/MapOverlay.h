#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace hc {

class World;

// One icon on the minimap, placed in the map's own frame: the player at the
// centre facing up, x to the right and y down, 1 at the map's rim.
struct MapMark {
  glm::vec2 at{0.0f};
  glm::vec4 color{1.0f};
  std::string icon;
};

// Where the window's minimap gets its icons from; the world provides one
// while there is a map to show.
class MapOverlaySource {
 public:
  virtual ~MapOverlaySource() = default;
  virtual std::vector<MapMark> marks(const World& world) const = 0;
};

}  // namespace hc
