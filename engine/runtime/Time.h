#pragma once

#include <cstdint>

namespace hc {

// Game time. The scale is read once at the start of each frame, so a change
// made during a frame applies from the next one. Sequences and scaled movement
// stand still while the scale is 0; per-frame counts do not.
class Time {
 public:
  static constexpr double kFixedStep = 0.02;  // physics step, scaled seconds
  // Game times this close count as equal: sums of frame steps carry rounding,
  // and what falls due "now" must happen this frame, not the next.
  static constexpr double kEpsilon = 1e-7;
  static bool reached(double now, double dueAt) { return now + kEpsilon >= dueAt; }

  float timeScale() const { return scale_; }
  void setTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

  float deltaTime() const { return static_cast<float>(delta_); }  // scaled
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double time() const { return time_; }  // scaled game time since start
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frames_; }

  // Starts a frame of the given real length; returns the scaled step.
  double beginFrame(double unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * scale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta;
    ++frames_;
    return delta_;
  }

 private:
  float scale_ = 1.0f;
  double delta_ = 0.0;
  double unscaledDelta_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  std::uint64_t frames_ = 0;
};

}  // namespace hc
