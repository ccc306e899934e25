/*
 * Builds the primitives as indexed triangle lists from two generators: flat grids for the box, and
 * rings swept around the y axis for the round shapes. The build functions choose the faces or
 * rings, and the helpers append to one MeshData, each reading the current vertex count first so
 * that its indices stay right whatever is already there. Flat parts and curved parts never share
 * vertices, which keeps the normals sharp at a cylinder's rim. Winding is counter-clockwise from
 * outside throughout.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace hc {
namespace {

constexpr float kRadius = 0.5f;

// One ring of a surface of revolution: its angle down from +y and how far it
// is shifted along y (capsule halves are shifted apart).
struct Ring {
  float polar;
  float yOffset;
};

// Splits the quad along a–c. The corners must come counter-clockwise as seen from outside, since
// both triangles inherit that order.
void addQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// One face of the unit cube, split into `across` by `up` equal quads.
void addGrid(MeshData& mesh, glm::vec3 n, glm::vec3 u, glm::vec3 v, int across, int up) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int j = 0; j <= up; ++j)
    for (int i = 0; i <= across; ++i) {
      // Runs from -1 to 1 along the face: with `across` 2 the columns fall at -1, 0 and 1, which
      // kRadius then scales to -0.5, 0 and 0.5. Both counts must be at least 1, as they are
      // divisors here.
      const float a = -1.0f + 2.0f * static_cast<float>(i) / across;
      const float b = -1.0f + 2.0f * static_cast<float>(j) / up;
      mesh.vertices.push_back({(n + u * a + v * b) * kRadius, n});
    }
  const auto row = static_cast<std::uint32_t>(across + 1);
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(up); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(across); ++i) {
      const std::uint32_t corner = first + j * row + i;
      addQuad(mesh, corner, corner + 1, corner + row + 1, corner + row);
    }
}

// Rings from top to bottom swept around the y axis; triangles that would
// collapse at a pole are left out.
void addRevolvedSurface(MeshData& mesh, const std::vector<Ring>& rings, int segments) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  // One column more than there are segments: the last repeats the first's position, so the quads
  // need no wrap-around at the seam. 32 segments give 33 vertices a ring.
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const Ring& ring : rings)
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / segments;
      // The normal depends on the polar angle alone, not on yOffset, so shifting a ring moves its
      // points without changing their shading.
      const glm::vec3 n{std::sin(ring.polar) * std::cos(azimuth), std::cos(ring.polar),
                        -std::sin(ring.polar) * std::sin(azimuth)};
      mesh.vertices.push_back({n * kRadius + glm::vec3(0.0f, ring.yOffset, 0.0f), n});
    }
  // A tolerance is needed because the sine of a float pi is not exactly zero.
  auto isPole = [&](std::size_t r) { return std::abs(std::sin(rings[r].polar)) < 1e-6f; };
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (std::uint32_t s = 0; s < columns - 1; ++s) {
      const std::uint32_t top = base + static_cast<std::uint32_t>(r) * columns + s;
      const std::uint32_t bottom = top + columns;
      // At a top pole, `top` and `top + 1` are the same point, so only the second triangle has any
      // area; at a bottom pole only the first has.
      if (!isPole(r)) mesh.indices.insert(mesh.indices.end(), {top, bottom, top + 1});
      if (!isPole(r + 1)) mesh.indices.insert(mesh.indices.end(), {top + 1, bottom, bottom + 1});
    }
}

void addDisk(MeshData& mesh, float y, int segments) {
  // The sign of y picks both the normal and the winding, so a cap above the origin faces up and
  // any other faces down.
  const glm::vec3 normal{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
  for (int s = 0; s < segments; ++s) {
    const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / segments;
    mesh.vertices.push_back(
        {{kRadius * std::cos(azimuth), y, -kRadius * std::sin(azimuth)}, normal});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t a = centre + 1 + s;
    // The rim has no repeated vertex, so the last slice wraps to the first: with 32 segments, s =
    // 31 joins rim points 31 and 0.
    const std::uint32_t b = centre + 1 + (s + 1) % segments;
    if (normal.y > 0.0f)
      mesh.indices.insert(mesh.indices.end(), {centre, a, b});
    else
      mesh.indices.insert(mesh.indices.end(), {centre, b, a});
  }
}

std::vector<Ring> hemisphereRings(int rings, bool upper, float yOffset) {
  std::vector<Ring> out;
  // Needs an even `rings` for the halves to meet at the equator: 16 gives polar steps 0 to 8 for
  // the upper half and 8 to 16 for the lower, both including step 8.
  const int half = rings / 2;
  for (int r = 0; r <= half; ++r) {
    const float polar = glm::pi<float>() * static_cast<float>(upper ? r : half + r) / rings;
    out.push_back({polar, yOffset});
  }
  return out;
}

}  // namespace

MeshData buildBox(glm::ivec3 cells) {
  MeshData mesh;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      const glm::vec3 u = axes[(axis + 1) % 3] * sign;
      const glm::vec3 v = glm::cross(n, u);  // u x v = n: counter-clockwise from outside
      addGrid(mesh, n, u, v, std::max(cells[(axis + 1) % 3], 1),
              std::max(cells[(axis + 2) % 3], 1));
    }
  return mesh;
}

MeshData buildCylinder(int segments) {
  MeshData mesh;
  const float halfPi = glm::half_pi<float>();
  // Both rings lie at the equator's angle, so the side's normals point straight out and the
  // offsets alone give the height.
  addRevolvedSurface(mesh, {{halfPi, 0.5f}, {halfPi, -0.5f}}, segments);
  addDisk(mesh, 0.5f, segments);
  addDisk(mesh, -0.5f, segments);
  return mesh;
}

MeshData buildSphere(int segments, int rings) {
  std::vector<Ring> all;
  for (int r = 0; r <= rings; ++r) all.push_back({glm::pi<float>() * r / rings, 0.0f});
  MeshData mesh;
  addRevolvedSurface(mesh, all, segments);
  return mesh;
}

MeshData buildCapsule(float height, int segments, int rings) {
  // Distance from the origin to each cap's centre: a height of 2 gives 0.5, so the top lies at 0.5
  // + 0.5 = 1.
  const float shift = height * 0.5f - kRadius;
  if (shift <= 0.0f) return buildSphere(segments, rings);  // no body left between the caps
  std::vector<Ring> all = hemisphereRings(rings, true, shift);
  const std::vector<Ring> lower = hemisphereRings(rings, false, -shift);
  all.insert(all.end(), lower.begin(), lower.end());  // the equator twice: the body between
  MeshData mesh;
  addRevolvedSurface(mesh, all, segments);
  return mesh;
}

}  // namespace hc
