#pragma once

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

// What the sun's rays reach, from the shadow casters drawn into a picture
// along the sun's view. Made again whenever the shadow map is.
class SunReachTest {
 public:
  SunReachTest(const std::vector<const DrawItem*>& casters, const glm::mat4& sunViewProjection);
  SunReach of(const DrawItem& item) const;

 private:
  Frustum region_;
  OcclusionPicture picture_;
};

}  // namespace hc
