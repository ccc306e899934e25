#pragma once

#include <string>

namespace hc {

// A scene change passes through black: once a load has been asked for, the
// old scene's last picture sinks into black, and the new scene comes up out
// of it. The world waits while the picture darkens, so the load itself runs
// exactly as it would without the fade. The first scene of a run shows at
// once.
class SceneFade {
 public:
  static constexpr float kSeconds = 0.3f;  // each way

  // Each drawn frame of the running world: the scene on show and the run's
  // unscaled time (so the fade in also runs under a pause).
  void advance(const std::string& activeScene, double runTime);
  // While a load waits: real seconds since the last darkening frame.
  void darken(double seconds);
  // Whether a waiting scene load should still hold the world back: the
  // picture is not black yet. Nothing holds before the first scene shows.
  bool holdsLoad(bool loadPending) const;
  // 0 (clear) to 1 (black): how much black lies over this frame.
  float darkness() const;

 private:
  std::string scene_;
  bool started_ = false;
  double lastTime_ = 0.0;
  float level_ = 0.0f;  // linear, 1 = black
};

}  // namespace hc
