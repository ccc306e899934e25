#include "engine/render/SunReach.h"

namespace hc {

SunReachTest::SunReachTest(const std::vector<const DrawItem*>& casters,
                           const glm::mat4& sunViewProjection)
    : region_(sunViewProjection), picture_(sunViewProjection) {
  for (const DrawItem* item : casters)
    if (item->mesh.shape == MeshShape::Box &&
        OcclusionPicture::occludes(item->model, item->mesh.halfExtent()))
      picture_.addBox(item->model, item->mesh.halfExtent());
  picture_.finish();
}

SunReach SunReachTest::of(const DrawItem& item) const {
  const glm::vec3 half = item.mesh.halfExtent();
  if (!region_.touches(item.model, half)) return SunReach::Open;
  return picture_.hides(item.model, half) ? SunReach::Hidden : SunReach::Shadowed;
}

}  // namespace hc
