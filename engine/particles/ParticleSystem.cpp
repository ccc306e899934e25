/*
 * Emits, ages and moves the particles of one component. OnEnable joins the simulation, whose steps
 * call advance: it drops expired particles, moves the rest, then asks the emission how many are
 * due and passes that number to spawn. Emit reaches the same spawn directly, with a step of zero.
 * OnDisable leaves the simulation and clears the particles, so the next OnEnable starts with none.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/particles/ParticleSimulation.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// Velocity changes first, so the move uses the speed at the end of the step. From rest at 10 m/s²
// over 0.1 s, the speed becomes 1 m/s and the distance 0.1 m.
void move(Particle& p, float time, const glm::vec3& acceleration) {
  p.velocity += acceleration * time;
  p.position += p.velocity * time;
}

}  // namespace

void ParticleSystem::registerType(TypeRegistry& r) {
  r.add<ParticleSystem>("ParticleSystem")
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("looping", &ParticleSystem::looping)
      .field("duration", &ParticleSystem::duration)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("randomSeed", &ParticleSystem::randomSeed)
      .field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("bursts", &ParticleSystem::bursts)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("shapeAngle", &ParticleSystem::shapeAngle)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("collisionEnabled", &ParticleSystem::collisionEnabled)
      .field("collidesWith", &ParticleSystem::collidesWith)
      .field("bounce", &ParticleSystem::bounce)
      .field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
      .method("Play", &ParticleSystem::Play)
      .method("Stop", &ParticleSystem::Stop)
      .method("Clear", &ParticleSystem::Clear)
      .method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
  // Seeded here and not in Play, so playing again continues the random sequence instead of
  // repeating it.
  random_.seed(randomSeed != 0 ? static_cast<std::uint64_t>(randomSeed)
                               : static_cast<std::uint64_t>(world().random().range(1, INT_MAX)));
}

void ParticleSystem::OnEnable() {
  simulation_ = world().service<ParticleSimulation>();
  if (simulation_) simulation_->add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (simulation_) simulation_->remove(*this);
  simulation_ = nullptr;
  // Without this reset, Play would return early the next time the component is enabled.
  playing_ = false;
  Clear();
}

void ParticleSystem::Play() {
  if (playing_ || !isActiveAndEnabled()) return;
  playing_ = true;
  emission_.restart();
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (isActiveAndEnabled()) spawn(count, 0.0f, glm::vec3(0.0f));
}

void ParticleSystem::advance(float step, const glm::vec3& gravity) {
  // Expiry comes before emission, so the places it frees under `maxParticles` can be filled in the
  // same step.
  std::erase_if(particles_, [step](Particle& p) {
    p.age += step;
    return p.age >= p.lifetime;
  });
  const glm::vec3 acceleration = gravity * gravityModifier;
  for (Particle& p : particles_) {
    p.previous = p.position;
    move(p, step, acceleration);
  }
  if (!playing_) return;
  const int due =
      emission_.advance(step, {rateOverTime, &bursts, duration, looping, emissionEnabled});
  spawn(due, step, acceleration);
  if (emission_.finished()) playing_ = false;
}

// New particles are spread over the step they are born in, so a fast stream
// comes out as a line rather than in clumps, one per step.
void ParticleSystem::spawn(int count, float step, const glm::vec3& acceleration) {
  // Particles beyond the limit are dropped, not kept for later. If `maxParticles` has been lowered
  // below the number alive, the result is negative and nothing is born.
  count = std::min(count, maxParticles - particleCount());
  if (count <= 0) return;
  const Transform& t = transform();
  const glm::quat rotation = t.rotation();
  for (int k = 0; k < count; ++k) {
    Particle p;
    // `previous` stays at the birth point, so the collision pass also covers the move made below.
    p.position = p.previous = t.position() + rotation * discOffset();
    p.velocity = rotation * coneDirection() * startSpeed;
    p.lifetime = startLifetime;
    p.size = startSize;
    // With a step of 0.02 and a count of 4, the ages are 0.02, 0.015, 0.01 and 0.005, and each
    // particle is moved on by its own age.
    p.age = step * static_cast<float>(count - k) / static_cast<float>(count);
    move(p, p.age, acceleration);
    particles_.push_back(p);
  }
}

// Uniform over the cone's cap around the local forward axis.
glm::vec3 ParticleSystem::coneDirection() {
  const float half = glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f));
  // The cosine is drawn evenly, not the angle, since area on a sphere grows with the cosine; an
  // even angle would crowd the axis.
  const float cosTheta = random_.range(std::cos(half), 1.0f);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = random_.range(0.0f, glm::two_pi<float>());
  return sinTheta * std::cos(phi) * kRight + sinTheta * std::sin(phi) * kUp + cosTheta * kForward;
}

// Uniform over the disc across the forward axis.
glm::vec3 ParticleSystem::discOffset() {
  if (shapeRadius <= 0.0f) return glm::vec3(0.0f);
  // The square root makes up for area growing with the radius squared: a draw of 0.25 gives half
  // the radius, within which lies a quarter of the disc.
  const float r = shapeRadius * std::sqrt(random_.range(0.0f, 1.0f));
  const float phi = random_.range(0.0f, glm::two_pi<float>());
  return r * std::cos(phi) * kRight + r * std::sin(phi) * kUp;
}

}  // namespace hc
