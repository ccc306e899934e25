#pragma once

#include "tests/navigation/TestHouse.h"

namespace bench {

using hc::navtest::appendBox;
using hc::navtest::Box;

// A 40 x 40 m house of two storeys (floors at 0 and 3.2 m), each cut into
// sixteen 10 m rooms by walls with a 1.2 m doorway into every neighbour, a
// staircase in the corner at x 36..40, z 0..10, and 100 pieces of furniture
// per storey: about 6,000 triangles.
namespace house {
inline constexpr Box kDoor{{9.95f, 0.0f, 4.4f}, {10.05f, 2.2f, 5.6f}};  // ground floor, x = 10
}

inline void appendStorey(hc::TriangleMesh& mesh, float floorY) {
  const float top = floorY + 2.8f;
  for (int line = 1; line < 4; ++line) {
    const float at = 10.0f * static_cast<float>(line);
    for (int room = 0; room < 4; ++room) {
      const float from = 10.0f * static_cast<float>(room), doorway = from + 4.4f;
      appendBox(mesh, {{at - 0.05f, floorY, from}, {at + 0.05f, top, doorway}});
      appendBox(mesh, {{at - 0.05f, floorY, doorway + 1.2f}, {at + 0.05f, top, from + 10.0f}});
      appendBox(mesh, {{from, floorY, at - 0.05f}, {doorway, top, at + 0.05f}});
      const bool stairHead = floorY > 0.0f && line == 1 && room == 3;  // open onto the landing
      if (!stairHead)
        appendBox(mesh, {{doorway + 1.2f, floorY, at - 0.05f}, {from + 10.0f, top, at + 0.05f}});
    }
  }
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      const float x = 1.5f + 4.0f * static_cast<float>(i), z = 2.0f + 4.0f * static_cast<float>(j);
      if (x > 35.0f && z < 11.0f) continue;  // the stairwell
      const float height = 0.4f + 0.2f * static_cast<float>((i * 3 + j * 7) % 5);
      appendBox(mesh, {{x, floorY, z}, {x + 1.2f, floorY + height, z + 0.7f}});
    }
  }
}

inline hc::TriangleMesh twoStoreyHouse() {
  hc::TriangleMesh mesh = hc::navtest::boxesToMesh({
      {{0.0f, -0.2f, 0.0f}, {40.0f, 0.0f, 40.0f}},
      {{0.0f, 3.0f, 0.0f}, {36.0f, 3.2f, 40.0f}},  // upper floor around the stairwell
      {{36.0f, 3.0f, 10.0f}, {40.0f, 3.2f, 40.0f}},
      {{36.0f, 0.0f, 8.0f}, {40.0f, 3.2f, 10.0f}},  // landing
  });
  for (int step = 0; step < 16; ++step) {
    const float z = 0.5f * static_cast<float>(step);
    appendBox(mesh, {{36.0f, 0.0f, z}, {40.0f, 0.2f * static_cast<float>(step + 1), z + 0.5f}});
  }
  appendStorey(mesh, 0.0f);
  appendStorey(mesh, 3.2f);
  return mesh;
}

}  // namespace bench
