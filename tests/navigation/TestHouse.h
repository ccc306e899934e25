#pragma once

#include <initializer_list>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Geometry.h"

namespace hc::navtest {

struct Box {
  glm::vec3 min;
  glm::vec3 max;
};

// One face as two triangles, wound so that its normal points `outward`
// (Recast judges slopes by the winding).
inline void appendQuad(TriangleMesh& mesh, std::initializer_list<glm::vec3> corners,
                       const glm::vec3& outward) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners);
  const glm::vec3* v = &mesh.vertices[base];
  const bool flip = glm::dot(glm::cross(v[1] - v[0], v[2] - v[0]), outward) < 0.0f;
  static constexpr std::uint32_t kKeep[] = {0, 1, 2, 0, 2, 3};
  static constexpr std::uint32_t kFlip[] = {0, 2, 1, 0, 3, 2};
  for (std::uint32_t i : flip ? kFlip : kKeep) mesh.indices.push_back(base + i);
}

inline void appendBox(TriangleMesh& mesh, const Box& b) {
  const glm::vec3 lo = b.min, hi = b.max;
  appendQuad(mesh, {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}},
             {0, 1, 0});
  appendQuad(mesh, {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}},
             {0, -1, 0});
  appendQuad(mesh, {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}},
             {-1, 0, 0});
  appendQuad(mesh, {{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}},
             {1, 0, 0});
  appendQuad(mesh, {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}},
             {0, 0, -1});
  appendQuad(mesh, {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}},
             {0, 0, 1});
}

inline TriangleMesh boxesToMesh(std::initializer_list<Box> boxes) {
  TriangleMesh mesh;
  for (const Box& b : boxes) appendBox(mesh, b);
  return mesh;
}

// Two rooms side by side (x 0..6 and 6..12, z 0..6) joined by a 0.9 m doorway
// at z 2.55..3.45; in the right room seven 0.2 m steps climb towards -z to a
// landing at 1.6 m; in the left room a 1 m high ledge no step reaches.
namespace house {
inline constexpr glm::vec3 kLeftRoom{3.0f, 0.0f, 4.5f};
inline constexpr glm::vec3 kRightRoom{8.0f, 0.0f, 5.0f};
inline constexpr glm::vec3 kLanding{10.5f, 1.6f, 0.7f};
inline constexpr glm::vec3 kLedgeTop{1.25f, 1.0f, 1.25f};
inline constexpr glm::vec3 kBelowLedge{3.1f, 0.0f, 1.25f};  // floor beside the ledge
}  // namespace house

inline TriangleMesh twoRoomHouse() {
  TriangleMesh mesh = boxesToMesh({
      {{0.0f, -0.2f, 0.0f}, {12.0f, 0.0f, 6.0f}},  // floor
      {{5.9f, 0.0f, 0.0f}, {6.1f, 2.5f, 2.55f}},   // dividing wall, either side of the door
      {{5.9f, 0.0f, 3.45f}, {6.1f, 2.5f, 6.0f}},
      {{0.0f, 0.0f, 0.0f}, {2.5f, 1.0f, 2.5f}},   // ledge
      {{9.0f, 0.0f, 0.0f}, {12.0f, 1.6f, 1.5f}},  // landing
  });
  for (int step = 0; step < 7; ++step) {
    const float z = 1.5f + 0.3f * static_cast<float>(step);
    appendBox(mesh, {{9.0f, 0.0f, z}, {12.0f, 1.4f - 0.2f * static_cast<float>(step), z + 0.3f}});
  }
  return mesh;
}

// A 30 x 30 m floor split by nine walls into ten lanes joined at alternate
// ends: from the first lane to the last is about 300 m of walking, eleven
// times the straight distance, and more polygons than Detour's crowd
// searches in one go.
namespace maze {
inline constexpr int kLanes = 10;
inline constexpr float kSide = 30.0f;
inline constexpr float kLane = kSide / kLanes;
inline constexpr glm::vec3 kStart{1.0f, 0.0f, 0.5f * kLane};
inline constexpr glm::vec3 kGoal{1.0f, 0.0f, kSide - 0.5f * kLane};
}  // namespace maze

inline TriangleMesh mazeHouse() {
  using namespace maze;
  TriangleMesh mesh = boxesToMesh({{{0.0f, -0.2f, 0.0f}, {kSide, 0.0f, kSide}}});
  for (int wall = 1; wall < kLanes; ++wall) {
    const float z = kLane * static_cast<float>(wall);
    const bool openAtFarEnd = wall % 2 == 1;
    const float from = openAtFarEnd ? 0.0f : 1.5f, to = openAtFarEnd ? kSide - 1.5f : kSide;
    appendBox(mesh, {{from, 0.0f, z - 0.1f}, {to, 2.5f, z + 0.1f}});
  }
  return mesh;
}

// Two rooms side by side (x 0..6 and 6..12, z 0..6) whose dividing wall has
// two 1.2 m doorways, at z 0.9..2.1 and 3.9..5.1.
namespace doors {
inline constexpr glm::vec3 kLeft{3.0f, 0.0f, 1.5f};
inline constexpr glm::vec3 kRight{9.0f, 0.0f, 1.5f};
inline constexpr Box kNearDoor{{5.98f, 0.0f, 0.9f}, {6.02f, 2.2f, 2.1f}};  // a closed leaf
inline constexpr Box kFarDoor{{5.98f, 0.0f, 3.9f}, {6.02f, 2.2f, 5.1f}};
}  // namespace doors

inline TriangleMesh twoDoorHouse() {
  return boxesToMesh({
      {{0.0f, -0.2f, 0.0f}, {12.0f, 0.0f, 6.0f}},
      {{5.9f, 0.0f, 0.0f}, {6.1f, 2.5f, 0.9f}},
      {{5.9f, 0.0f, 2.1f}, {6.1f, 2.5f, 3.9f}},
      {{5.9f, 0.0f, 5.1f}, {6.1f, 2.5f, 6.0f}},
  });
}

}  // namespace hc::navtest
