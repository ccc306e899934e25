#pragma once

#include <vector>

#include "engine/render/MapOverlay.h"
#include "engine/runtime/Handle.h"

namespace hc {

class MinimapIcon;

// The minimap overlay: a small top-down map around the player with one icon
// for each live MinimapIcon. The world provides it as a service; the window
// draws it, headless runs only keep the list.
class Minimap final : public MapOverlaySource {
 public:
  float range = 20.0f;  // metres from the player to the map's rim
  // Icons come and go with their components; Remove takes one off at once.
  void Add(MinimapIcon& icon);
  void Remove(const MinimapIcon& icon);

  // The icons shown now, in the order they were added.
  std::vector<MinimapIcon*> icons() const;
  bool shows(const MinimapIcon& icon) const;

  // The icons around the active camera, turned with its heading; those out
  // of range sit on the rim, so a far goal still shows its way.
  std::vector<MapMark> marks(const World& world) const override;

 private:
  std::vector<Handle<MinimapIcon>> icons_;
};

}  // namespace hc
