#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/OcclusionPicture.h"
#include "engine/render/RenderFrame.h"

namespace hc {

// How much of the sun an item in view can get. Looking up the sun's shadow
// map is a sixth of what a pixel costs a software GL, and indoors most
// items never see the sun: those skip the lookup and the sun's light, and
// items beyond the map's reach take the sun whole, as the shader does for
// them anyway.
enum class SunReach { Open, Shadowed, Hidden };

// What the sun's rays reach, from the large solid boxes among the shadow
// casters (walls, roofs, floors, doors) drawn into a picture along the
// sun's view.
class SunReachTest {
 public:
  SunReachTest(const std::vector<const DrawItem*>& casters, const glm::mat4& sunViewProjection);
  // What the picture is made of: while it holds, the test need not be made again.
  static std::uint64_t keyOf(const std::vector<const DrawItem*>& casters,
                             const glm::mat4& sunViewProjection);
  SunReach of(const DrawItem& item) const;

 private:
  SunReach test(const DrawItem& item) const;

  Frustum region_;
  OcclusionPicture picture_;
  // Answers by placement: most items stand still, and the walls' tests are
  // long. Emptied when full, since moving limbs keep making new placements.
  mutable std::unordered_map<std::uint64_t, SunReach> answers_;
};

}  // namespace hc
