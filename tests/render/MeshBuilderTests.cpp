#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"

namespace hc {
namespace {

struct ShapeCase {
  std::string name;
  MeshData mesh;
  std::size_t vertices;
  std::size_t indices;
  glm::vec3 halfExtent;
  float volume;  // of the true shape; the faceted mesh comes close
};

class MeshBuilderTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderTest, CountsAndBounds) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
  EXPECT_EQ(c.mesh.indices.size(), c.indices);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const MeshVertex& v : c.mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis], c.halfExtent[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(lo[axis], -c.halfExtent[axis], 1e-5f) << "axis " << axis;
  }
}

// Every triangle faces the way its vertex normals point (counter-clockwise
// from outside, so back-face culling keeps it), and the surface is closed:
// its signed volume matches the shape's.
TEST_P(MeshBuilderTest, TrianglesFaceOutAndEncloseTheShape) {
  const ShapeCase& c = GetParam();
  ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
  float volume = 0.0f;
  for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
    const MeshVertex* v[3];
    for (int k = 0; k < 3; ++k) {
      ASSERT_LT(c.mesh.indices[i + k], c.mesh.vertices.size());
      v[k] = &c.mesh.vertices[c.mesh.indices[i + k]];
    }
    const glm::vec3 face =
        glm::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
    ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
    EXPECT_GT(glm::dot(face, v[0]->normal + v[1]->normal + v[2]->normal), 0.0f)
        << "triangle " << i / 3 << " faces inwards";
    volume += glm::dot(v[0]->position, glm::cross(v[1]->position, v[2]->position)) / 6.0f;
  }
  EXPECT_NEAR(volume, c.volume, c.volume * 0.02f);
}

const float kPi = glm::pi<float>();

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderTest,
    testing::Values(ShapeCase{"box", buildBox(), 24, 36, glm::vec3(0.5f), 1.0f},
                    // Faces split 2 x 1 x 4: the two x faces 1 x 4 squares, y 4 x 2, z 2 x 1.
                    ShapeCase{"split_box", buildBox({2, 1, 4}), 62, 168, glm::vec3(0.5f), 1.0f},
                    // 32 segments: side 2 x 33 vertices, each cap a centre and 32 rim.
                    ShapeCase{"cylinder", buildCylinder(32), 132, 384, glm::vec3(0.5f), kPi / 4.0f},
                    // 17 rings of 33; the pole rows give one triangle per segment.
                    ShapeCase{"sphere", buildSphere(32, 16), 561, 2880, glm::vec3(0.5f),
                              kPi / 6.0f},
                    // Two hemispheres of 9 rings each; the body joins their equators.
                    ShapeCase{"capsule",
                              buildCapsule(2.0f, 32, 16),
                              594,
                              3072,
                              {0.5f, 1.0f, 0.5f},
                              kPi / 4.0f + kPi / 6.0f},
                    // Asked to be shorter than wide, it stays a sphere.
                    ShapeCase{"squat_capsule", buildCapsule(0.5f, 32, 16), 561, 2880,
                              glm::vec3(0.5f), kPi / 6.0f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hc
