#pragma once

#include <string>

namespace hc {

// The picture comes up out of black after the game moves to another scene,
// so a scene change reads as a cut rather than a jump. The first scene of a
// run shows at once. Real time drives it, so it also runs under a pause.
class SceneFade {
 public:
  static constexpr float kSeconds = 0.45f;

  // Called once per drawn frame with the scene on show and the real time
  // since the last call.
  void advance(const std::string& activeScene, float realDelta);
  // 0 (clear) to 1 (black): how much black lies over this frame.
  float darkness() const;

 private:
  std::string scene_;
  bool started_ = false;
  float left_ = 0.0f;  // seconds of fade still to go
};

}  // namespace hc
