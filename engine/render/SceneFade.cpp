#include "engine/render/SceneFade.h"

#include <algorithm>

namespace hc {

void SceneFade::advance(const std::string& activeScene, double runTime) {
  if (!started_)
    level_ = 0.0f;
  else if (activeScene != scene_)
    level_ = 1.0f;  // a load that came without the fade out still comes up out of black
  else
    level_ = std::max(0.0f, level_ - static_cast<float>(runTime - lastTime_) / kSeconds);
  scene_ = activeScene;
  started_ = true;
  lastTime_ = runTime;
}

void SceneFade::darken(double seconds) {
  level_ = std::min(1.0f, level_ + static_cast<float>(seconds) / kSeconds);
}

bool SceneFade::holdsLoad(bool loadPending) const {
  return loadPending && started_ && level_ < 1.0f;
}

// Eased: the picture starts to go slowly, and the last of the black lifts gently.
float SceneFade::darkness() const {
  return level_ * level_;
}

}  // namespace hc
