#include "engine/services/Minimap.h"

#include <algorithm>

#include "engine/services/MinimapIcon.h"

namespace hc {

void Minimap::Add(MinimapIcon& icon) {
  if (!shows(icon)) icons_.emplace_back(&icon);
}

void Minimap::Remove(const MinimapIcon& icon) {
  std::erase_if(icons_, [&](const Handle<MinimapIcon>& h) { return h.get() == &icon || !h; });
}

std::vector<MinimapIcon*> Minimap::icons() const {
  std::vector<MinimapIcon*> out;
  for (const Handle<MinimapIcon>& h : icons_)
    if (MinimapIcon* icon = h.get()) out.push_back(icon);
  return out;
}

bool Minimap::shows(const MinimapIcon& icon) const {
  return std::any_of(icons_.begin(), icons_.end(),
                     [&](const Handle<MinimapIcon>& h) { return h.get() == &icon; });
}

}  // namespace hc
