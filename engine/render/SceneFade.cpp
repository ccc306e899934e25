#include "engine/render/SceneFade.h"

#include <algorithm>

namespace hc {

void SceneFade::advance(const std::string& activeScene, float realDelta) {
  if (started_ && activeScene != scene_) {
    left_ = kSeconds;
  } else {
    left_ = std::max(0.0f, left_ - realDelta);
  }
  scene_ = activeScene;
  started_ = true;
}

// Eased, so the last of the black lifts gently.
float SceneFade::darkness() const {
  const float t = left_ / kSeconds;
  return t * t;
}

}  // namespace hc
