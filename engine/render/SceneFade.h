#pragma once

#include <string>

namespace hc {

// The picture comes up out of black after the game moves to another scene,
// so a scene change reads as a cut rather than a jump. The first scene of a
// run shows at once. Real time drives it, so it also runs under a pause.
class SceneFade {
 public:
  static constexpr float kSeconds = 0.45f;

  // Called on each drawn frame with the scene on show and the real time of
  // the run; frames left undrawn in between do not slow the fade.
  void advance(const std::string& activeScene, double realTime);
  // 0 (clear) to 1 (black): how much black lies over this frame.
  float darkness() const;

 private:
  std::string scene_;
  bool started_ = false;
  double changedAt_ = 0.0;
  double now_ = 0.0;
};

}  // namespace hc
