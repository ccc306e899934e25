#include "engine/render/SceneFade.h"

#include <algorithm>

namespace hc {

void SceneFade::advance(const std::string& activeScene, double realTime) {
  if (!started_ || activeScene != scene_) changedAt_ = started_ ? realTime : -kSeconds;
  scene_ = activeScene;
  started_ = true;
  now_ = realTime;
}

// Eased, so the last of the black lifts gently.
float SceneFade::darkness() const {
  const auto shown = static_cast<float>(now_ - changedAt_);
  const float t = std::clamp(1.0f - shown / kSeconds, 0.0f, 1.0f);
  return t * t;
}

}  // namespace hc
