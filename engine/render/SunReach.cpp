/*
 * Sorts items by how much sun can reach them. The constructor draws the occluding casters into a
 * picture along the sun's view and finishes it; of() then answers from a cache keyed by the item's
 * fingerprint, running test() on a miss.
 */
#include "engine/render/SunReach.h"

#include "engine/render/DrawList.h"

namespace hc {
namespace {

std::vector<const DrawItem*> occluders(const std::vector<const DrawItem*>& casters) {
  std::vector<const DrawItem*> boxes;
  for (const DrawItem* item : casters)
    if (isOccluder(*item)) boxes.push_back(item);
  return boxes;
}

}  // namespace

SunReachTest::SunReachTest(const std::vector<const DrawItem*>& casters,
                           const glm::mat4& sunViewProjection)
    : region_(sunViewProjection), picture_(sunViewProjection) {
  for (const DrawItem* item : occluders(casters))
    picture_.addBox(item->model, item->mesh.halfExtent());
  picture_.finish();
}

// Uses the constructor's filter, so a moving caster that is no occluder leaves the key unchanged.
std::uint64_t SunReachTest::keyOf(const std::vector<const DrawItem*>& casters,
                                  const glm::mat4& sunViewProjection) {
  return fingerprint(occluders(casters), sunViewProjection);
}

SunReach SunReachTest::of(const DrawItem& item) const {
  constexpr std::size_t kMostAnswers = 8192;
  const std::uint64_t key = fingerprint(item);
  if (const auto found = answers_.find(key); found != answers_.end()) return found->second;
  if (answers_.size() >= kMostAnswers) answers_.clear();
  return answers_[key] = test(item);
}

SunReach SunReachTest::test(const DrawItem& item) const {
  const glm::vec3 half = item.mesh.halfExtent();
  // Comes first: an item outside the sun's view is Open whatever the picture holds.
  if (!region_.touches(item.model, half)) return SunReach::Open;
  return picture_.hides(item.model, half) ? SunReach::Hidden : SunReach::Shadowed;
}

}  // namespace hc
