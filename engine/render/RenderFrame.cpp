#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LiveComponents.h"
#include "engine/runtime/Transform.h"

namespace hc {
namespace {

// Squared, as the scene shader decodes colours (see SceneShader.h).
glm::vec3 toLinear(const glm::vec4& srgb) {
  return glm::vec3(srgb) * glm::vec3(srgb);
}

// The built mesh and the extra scale that together give the renderer's size.
std::pair<MeshKey, glm::vec3> meshFor(const MeshRenderer& r) {
  if (r.shape != MeshShape::Capsule) return {{r.shape}, r.size};
  const float diameter = std::max(r.size.x, r.size.z);
  const float heightInDiameters = diameter > 0.0f ? std::max(r.size.y / diameter, 1.0f) : 1.0f;
  MeshKey key{MeshShape::Capsule,
              static_cast<int>(std::lround(heightInDiameters / MeshKey::kCapsuleStep))};
  return {key, glm::vec3(r.size.x, r.size.y / key.capsuleHeight(), r.size.z)};
}

// Enough squares along each axis of a box `size` metres long that none is
// longer than kBoxCell.
glm::ivec3 boxCellsFor(const glm::vec3& size) {
  glm::ivec3 cells(1);
  for (int axis = 0; axis < 3; ++axis)
    while (cells[axis] < MeshKey::kMaxBoxCells && size[axis] > cells[axis] * MeshKey::kBoxCell)
      cells[axis] *= 2;
  return cells;
}

// Segments around a round shape `diameter` metres across: a knob or a
// stalk needs few, a head or an apple a few more, a table top all.
int roundSegmentsFor(float diameter) {
  if (diameter < 0.1f) return 12;
  if (diameter < 0.35f) return 20;
  return 32;
}

bool carriedBy(const Transform& t, const Transform* carrier) {
  for (const Transform* p = t.parent(); p && carrier; p = p->parent())
    if (p == carrier) return true;
  return false;
}

// What the camera carries (the first-person hands and the item in them) is
// drawn in the view but casts no sun shadow: it would throw the player's own
// hands onto the floor, and as it moves with every look it would have the
// sun's shadow map drawn again each frame.
void addItem(RenderFrame& frame, const MeshRenderer& r, const Transform* camera) {
  auto [key, scale] = meshFor(r);
  const glm::mat4 model = glm::scale(r.transform().localToWorld(), scale);
  const glm::mat3 linear(model);
  if (std::abs(glm::determinant(linear)) < 1e-12f) return;  // flattened to nothing
  const glm::vec3 size{glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
  if (key.shape == MeshShape::Box)
    key.boxCells = boxCellsFor(size);
  else
    key.segments =
        roundSegmentsFor(key.shape == MeshShape::Sphere ? std::max({size.x, size.y, size.z})
                                                        : std::max(size.x, size.z));
  const bool casts = r.castShadows && !carriedBy(r.transform(), camera);
  frame.items.push_back({key, r.material, model, glm::inverseTranspose(linear), r.color, casts});
}

void addLight(RenderFrame& frame, const Light& light, bool& haveSun) {
  const glm::vec3 color = toLinear(light.color) * light.intensity;
  const Transform& t = light.transform();
  if (light.type == LightType::Directional) {
    if (haveSun) return;  // one sun: the first in scene order
    haveSun = true;
    frame.sunDirection = t.forward();
    frame.sunColor = color;
    frame.sunShadows = light.shadows;
    return;
  }
  PointLightData p{t.position(), t.forward(), color, std::max(light.range, 1e-3f)};
  if (light.type == LightType::Spot) {
    const float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f)) * 0.5f;
    p.cosOuter = std::cos(half);
    p.cosInner = std::cos(half * 0.8f);  // a soft rim on the outer fifth
  }
  frame.pointLights.push_back(p);
}

void addEnvironment(RenderFrame& frame, const World& world) {
  const Environment fallback;
  const std::vector<Environment*>& live = liveComponents<Environment>(world);
  const Environment& e = live.empty() ? fallback : *live.front();
  frame.skyAmbient = toLinear(e.skyAmbient);
  frame.groundAmbient = toLinear(e.groundAmbient);
  frame.fogColor = toLinear(e.fogColor);
  frame.fogDensity = std::max(e.fogDensity, 0.0f);
}

// The lamps that can light what the view shows, nearest first, up to the
// limit; without a camera, the first in scene order.
void keepLampsInView(RenderFrame& frame) {
  std::vector<PointLightData>& lamps = frame.pointLights;
  if (frame.hasCamera) {
    const Frustum view(frame.projection * frame.view);
    std::erase_if(lamps, [&](const PointLightData& p) {
      return !view.touches(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.range));
    });
    const auto reach = [&](const PointLightData& p) {
      return std::max(glm::length(p.position - frame.eye) - p.range, 0.0f);
    };
    std::stable_sort(lamps.begin(), lamps.end(),
                     [&](const auto& a, const auto& b) { return reach(a) < reach(b); });
  }
  if (lamps.size() > RenderFrame::kMaxPointLights) lamps.resize(RenderFrame::kMaxPointLights);
}

// Colour moves from the start to the end colour over each particle's life.
void addParticles(RenderFrame& frame, const ParticleSystem& system) {
  for (const Particle& p : system.particles()) {
    const float t = std::clamp(p.ageFraction(), 0.0f, 1.0f);
    frame.particles.push_back(
        {p.position, p.size, glm::mix(system.startColor, system.endColor, t)});
  }
}

}  // namespace

MeshData MeshKey::build() const {
  switch (shape) {
    case MeshShape::Cylinder:
      return buildCylinder(segments);
    case MeshShape::Sphere:
      return buildSphere(segments, segments / 2);
    case MeshShape::Capsule:
      return buildCapsule(capsuleHeight(), segments, segments / 2);
    case MeshShape::Box:
      break;
  }
  return buildBox(boxCells);
}

glm::vec3 MeshKey::halfExtent() const {
  return {0.5f, shape == MeshShape::Capsule ? std::max(capsuleHeight(), 1.0f) * 0.5f : 0.5f, 0.5f};
}

RenderFrame gatherFrame(const World& world, float aspect) {
  RenderFrame frame;
  const Camera* camera = activeCamera(world);
  if (camera) {
    frame.hasCamera = true;
    frame.view = camera->view();
    frame.projection = camera->projection(aspect);
    frame.eye = camera->transform().position();
    frame.background = camera->background;
  }
  addEnvironment(frame, world);
  bool haveSun = false;
  for (const Light* light : liveComponents<Light>(world)) addLight(frame, *light, haveSun);
  keepLampsInView(frame);
  const Transform* carrier = camera ? &camera->transform() : nullptr;
  for (const MeshRenderer* r : liveComponents<MeshRenderer>(world)) addItem(frame, *r, carrier);
  for (const ParticleSystem* s : liveComponents<ParticleSystem>(world)) addParticles(frame, *s);
  return frame;
}

}  // namespace hc
