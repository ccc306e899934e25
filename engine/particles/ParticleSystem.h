#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleCollisions.h"
#include "engine/particles/ParticleEmission.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Random.h"

namespace hc {

class ParticleSimulation;
class TypeRegistry;

// Emits particles from a cone along its object's forward direction and moves
// them in world space on each physics step of scaled time, so they stand
// still while the time scale is 0. It plays while its object is active
// (`playOnAwake`); deactivating the object stops it and removes its
// particles. With `collisionEnabled`, particles bounce off the solid
// colliders on the `collidesWith` layers, and each step the live components
// on this object get OnParticleCollision once per object hit. Needs a
// ParticleSimulation on the world to move at all.
class ParticleSystem final : public Component {
 public:
  static void registerType(TypeRegistry& r);

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;  // one emission cycle, in which the bursts are timed
  int maxParticles = 1000;
  int randomSeed = 0;  // 0: drawn from the world's generator when first woken

  bool emissionEnabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;

  float startLifetime = 5.0f;  // seconds
  float startSpeed = 5.0f;     // metres per second
  float startSize = 0.1f;      // metres
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // at the end of a particle's life
  float gravityModifier = 0.0f;                // times the physics world's gravity

  float shapeAngle = 25.0f;  // half-angle of the emission cone, degrees
  float shapeRadius = 0.0f;  // radius of the disc particles start on, metres

  bool collisionEnabled = true;
  LayerMask collidesWith;     // every layer
  float bounce = 0.5f;        // share of the speed into a surface kept, away from it
  float lifetimeLoss = 0.0f;  // share of its lifetime a particle loses per collision

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts a new emission cycle; does nothing while playing or while the
  // object is inactive.
  void Play();
  // Ends the emission; the particles out live their lifetime.
  void Stop();
  void Clear();          // removes every particle
  void Emit(int count);  // at once, playing or not; nothing while the object is inactive
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // One physics step before collisions: ageing, expiry, emission, motion.
  void advance(float step, const glm::vec3& gravity);
  // For the collision pass of the same step.
  std::vector<Particle>& particlesInFlight() { return particles_; }
  // Where particles met surfaces in the last physics step, for the
  // OnParticleCollision calls of that step.
  std::vector<ParticleLanding>& landingsOfStep() { return landings_; }

 private:
  void spawn(int count, float step, const glm::vec3& gravity);
  glm::vec3 coneDirection();
  glm::vec3 discOffset();

  ParticleSimulation* simulation_ = nullptr;
  ParticleEmission emission_;
  Random random_;
  std::vector<Particle> particles_;
  std::vector<ParticleLanding> landings_;
  bool playing_ = false;
};

}  // namespace hc
