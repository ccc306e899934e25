#pragma once

#include <vector>

#include <glm/ext/vector_int3.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace hc {

class World;

// Which built mesh an item uses: capsules come in height steps so that
// their caps stay round under scaling; a box's faces are split into squares
// of at most kBoxCell metres, their counts per axis powers of two so that
// boxes of like sizes still share a mesh; round shapes get fewer segments
// the smaller they are in the world (a software GL pays for every triangle).
struct MeshKey {
  MeshShape shape = MeshShape::Box;
  int capsuleSteps = 0;  // total height in diameters, in steps of kCapsuleStep
  glm::ivec3 boxCells{1};
  int segments = 0;  // around a round shape's axis; a sphere has half as many rings
  static constexpr float kCapsuleStep = 0.05f;
  static constexpr float kBoxCell = 2.0f;
  static constexpr int kMaxBoxCells = 16;
  float capsuleHeight() const { return capsuleSteps * kCapsuleStep; }
  MeshData build() const;
  // Half the size of the built mesh's bounding box.
  glm::vec3 halfExtent() const;
  bool operator==(const MeshKey&) const = default;
};

struct DrawItem {
  MeshKey mesh;
  Material material = Material::Plain;
  glm::mat4 model{1.0f};
  glm::mat3 normalMatrix{1.0f};
  glm::vec4 color{1.0f};
  bool castsShadow = true;
};

// One particle as drawn: a camera-facing square.
struct ParticleSprite {
  glm::vec3 position{0.0f};
  float size = 0.0f;
  glm::vec4 color{1.0f};
};

struct PointLightData {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, -1.0f};
  glm::vec3 color{0.0f};  // linear, already multiplied by intensity
  float range = 10.0f;
  float cosOuter = -1.0f;  // -1 for a point light: no cone
  float cosInner = -1.0f;
};

// What one frame shows, gathered from the world without any GL: the active
// camera's matrices, the environment, the lights, every live mesh (seen or
// not: the sun's shadows need those out of view too) and every live particle.
// Of the point and spot lights it keeps those whose reach touches the view,
// nearest first, up to kMaxPointLights.
struct RenderFrame {
  static constexpr int kMaxPointLights = 8;

  bool hasCamera = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};
  glm::vec4 background{0.55f, 0.72f, 0.9f, 1.0f};

  // Light colours are linear (the scene's sRGB colours decoded), lights'
  // already multiplied by their intensity.
  glm::vec3 skyAmbient{0.0f};
  glm::vec3 groundAmbient{0.0f};
  glm::vec3 fogColor{0.0f};
  float fogDensity = 0.0f;

  glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};  // where the light travels
  glm::vec3 sunColor{0.0f};
  bool sunShadows = false;
  std::vector<PointLightData> pointLights;  // at most kMaxPointLights, see gatherFrame
  std::vector<DrawItem> items;
  std::vector<ParticleSprite> particles;
};

RenderFrame gatherFrame(const World& world, float aspect);

}  // namespace hc
