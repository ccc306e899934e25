/*
 * Keeps handles to the registered icons and turns their world positions into marks on a unit disc
 * centred on the active camera. Handles whose icon has gone are skipped when reading and dropped
 * at the next removal.
 */
#include "engine/services/Minimap.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/runtime/World.h"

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

std::vector<MapMark> Minimap::marks(const World& world) const {
  const Camera* camera = activeCamera(world);
  if (!camera) return {};
  const Transform& eye = camera->transform();
  const glm::vec3 look = eye.forward();
  // Looking straight up or down leaves no heading to normalize, so -z stands in for it.
  const glm::vec2 ahead = glm::length(glm::vec2(look.x, look.z)) > 1e-4f
                              ? glm::normalize(glm::vec2(look.x, look.z))
                              : glm::vec2(0.0f, -1.0f);
  const glm::vec2 right(-ahead.y, ahead.x);
  std::vector<MapMark> out;
  for (const MinimapIcon* icon : icons()) {
    const glm::vec3 d = icon->transform().position() - eye.position();
    // Ahead is negative y: with a range of 20, an icon 10 metres ahead lands at (0, -0.5), and one
    // 40 metres ahead is pulled back from (0, -2) to (0, -1).
    glm::vec2 at(glm::dot(glm::vec2(d.x, d.z), right), -glm::dot(glm::vec2(d.x, d.z), ahead));
    at /= range;
    if (glm::length(at) > 1.0f) at = glm::normalize(at);
    out.push_back({at, icon->color, icon->icon});
  }
  return out;
}

}  // namespace hc
