#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

class TypeRegistry;

// A sustained shake of the camera on the same object: it fades in, keeps
// shaking until the component is switched off, and moves only the camera's
// view, never its object. The shake follows smooth noise on scaled time, so
// it stands still while the game is paused. Headless runs have no picture,
// but the state (and the view offset) is kept all the same and can be read.
class CameraShake : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  // The shaker the game asks for a shake; the last one created.
  static inline Handle<CameraShake> instance;

  // What a shake of magnitude 1 at its strongest does to the view: metres
  // along the camera's axes, and degrees about them.
  glm::vec3 positionInfluence{0.15f, 0.15f, 0.15f};
  glm::vec3 rotationInfluence{1.0f, 1.0f, 1.0f};

  void Awake() override { instance = this; }
  void Update() override;
  void OnDisable() override;

  // Starts a shake of `magnitude` (how far) and `roughness` (how fast) that
  // reaches full strength after `fadeInTime` seconds and lasts until the
  // component is switched off. It replaces a shake already running. A
  // switched-off shaker refuses it with a warning.
  void StartShake(float magnitude, float roughness, float fadeInTime);

  bool shaking() const { return shaking_; }
  float magnitude() const { return magnitude_; }
  float roughness() const { return roughness_; }
  float fadeInTime() const { return fadeInTime_; }
  // 0 to 1: how far the shake has faded in.
  float strength() const { return strength_; }
  const glm::vec3& positionOffset() const { return positionOffset_; }
  const glm::vec3& rotationOffset() const { return rotationOffset_; }

 private:
  void applyToCamera() const;

  bool shaking_ = false;
  float magnitude_ = 0.0f;
  float roughness_ = 0.0f;
  float fadeInTime_ = 0.0f;
  float strength_ = 0.0f;
  float tick_ = 0.0f;  // noise time: seconds times roughness
  float seed_ = 0.0f;  // where this shake reads the noise
  glm::vec3 positionOffset_{0.0f};
  glm::vec3 rotationOffset_{0.0f};
};

}  // namespace hc
