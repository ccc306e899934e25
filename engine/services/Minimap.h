#pragma once

#include <vector>

#include "engine/runtime/Handle.h"

namespace hc {

class MinimapIcon;

// The minimap overlay: a small top-down map around the player with one icon
// for each live MinimapIcon. The world provides it as a service; the window
// draws it, headless runs only keep the list.
class Minimap {
 public:
  // Icons come and go with their components; Remove takes one off at once.
  void Add(MinimapIcon& icon);
  void Remove(const MinimapIcon& icon);

  // The icons shown now, in the order they were added.
  std::vector<MinimapIcon*> icons() const;
  bool shows(const MinimapIcon& icon) const;

 private:
  std::vector<Handle<MinimapIcon>> icons_;
};

}  // namespace hc
