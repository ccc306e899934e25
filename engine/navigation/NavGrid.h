#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/runtime/Geometry.h"

namespace hc {

// The box of level geometry the navigation mesh covers, cut into square
// tiles. A level whose geometry spans more than `maxGridCells` cells on a
// side (a stray prop a kilometre away, a collider scaled by mistake) is
// clamped to a window of that size around where most of its triangles are,
// so one bad object cannot make the grid, and its memory and build time,
// unbounded.
struct NavGrid {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  int tilesX = 0;
  int tilesZ = 0;
  bool clamped = false;
  int droppedTriangles = 0;  // with a coordinate that is not a finite number

  // Fits the grid to the finite triangles of `geometry`. `warning` says what
  // was clamped or left out; it stays empty when nothing was.
  static NavGrid fit(const TriangleMesh& geometry, const NavMeshSettings& settings,
                     std::string& warning);

  float tileWidth(const NavMeshSettings& s) const {
    return static_cast<float>(s.tileSize) * s.cellSize;
  }
  long long cellCount(const NavMeshSettings& s) const;
};

bool finitePoint(const glm::vec3& v);
// Whether all three corners of triangle `t` are finite numbers.
bool finiteTriangle(const TriangleMesh& geometry, std::size_t t);

}  // namespace hc
