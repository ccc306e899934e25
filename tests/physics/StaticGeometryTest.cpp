#include "engine/physics/MeshCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

using StaticGeometryTest = PhysicsFixture;

glm::vec3 lowest(const TriangleMesh& mesh) {
  glm::vec3 low(1e9f);
  for (const glm::vec3& v : mesh.vertices) low = glm::min(low, v);
  return low;
}

TEST_F(StaticGeometryTest, SolidStaticCollidersOnlyInWorldSpace) {
  constexpr int kFurniture = 10;
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  box("Zone", {0, 1, 0}, glm::vec3(2.0f), true);
  ball("Ball", {0, 3, 0}, false);
  box("Chair", {3, 0.5f, 0}, glm::vec3(1.0f)).setLayer(kFurniture);
  box("Hidden", {0, 0, 20}, glm::vec3(1.0f)).SetActive(false);
  GameObject& ramp = inactive("Ramp", {-3, 0, 0});
  auto& mesh = ramp.AddComponent<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}};
  mesh.indices = {0, 1, 2};
  ramp.SetActive(true);

  TriangleMesh all;
  physics.collectStaticGeometry(all);
  EXPECT_EQ(all.triangleCount(), 12u + 12u + 1u);  // two boxes and the ramp
  const glm::vec3 low = lowest(all);
  EXPECT_NEAR(low.x, -5.0f, 1e-4f);
  EXPECT_NEAR(low.y, -1.0f, 1e-4f);

  TriangleMesh withoutFurniture;
  physics.collectStaticGeometry(withoutFurniture, Layers::mask(kFurniture));
  EXPECT_EQ(withoutFurniture.triangleCount(), 12u + 1u);
}

TEST_F(StaticGeometryTest, BadMeshIsReportedAndLeftOut) {
  GameObject& broken = inactive("Broken", glm::vec3(0.0f));
  auto& mesh = broken.AddComponent<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}};
  mesh.indices = {0, 1, 2};
  broken.SetActive(true);
  ASSERT_EQ(world.log().size(), 1u);
  EXPECT_NE(world.log().lines()[0].find("Broken: MeshCollider"), std::string::npos);
  TriangleMesh out;
  physics.collectStaticGeometry(out);
  EXPECT_EQ(out.triangleCount(), 0u);
  EXPECT_FALSE(physics.Raycast({0.2f, 1, 0.1f}, {0, -1, 0}).has_value());
}

}  // namespace
}  // namespace hc::test
