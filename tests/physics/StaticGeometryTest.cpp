/*
 * Checks the triangles that physics.collectStaticGeometry gathers from the world: which colliders
 * contribute, how a layer mask leaves some out, and where the faces lie and point. Each test
 * places objects through the fixture, collects into an empty TriangleMesh and inspects the result.
 * Objects that need extra components are made inactive, configured and then activated, so physics
 * first meets them with their final values.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/MeshCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace hc::test {
namespace {

using StaticGeometryTest = PhysicsFixture;

// Takes the minimum per axis, so the result is a corner of the bounds and need not be a vertex. An
// empty mesh gives 1e9 on every axis.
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
  GameObject& door = inactive("Door", {0, 1, 4});  // agents walk round it while it is there
  door.AddComponent<BoxCollider>().navObstacle = true;
  door.SetActive(true);
  GameObject& ramp = inactive("Ramp", {-3, 0, 0});
  auto& mesh = ramp.AddComponent<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}};
  mesh.indices = {0, 1, 2};
  ramp.SetActive(true);

  TriangleMesh all;
  physics.collectStaticGeometry(all);
  // The trigger, the ball with its body, the inactive box and the door marked as a nav obstacle
  // add nothing.
  EXPECT_EQ(all.triangleCount(), 12u + 12u + 1u);  // two boxes and the ramp
  const glm::vec3 low = lowest(all);
  // The floor is 10 wide around x 0 and 1 high around y -0.5, so its corner is at -5 and -1.
  EXPECT_NEAR(low.x, -5.0f, 1e-4f);
  EXPECT_NEAR(low.y, -1.0f, 1e-4f);

  TriangleMesh withoutFurniture;
  // The second argument names layers to leave out: the chair's 12 triangles go, the floor and ramp
  // stay.
  physics.collectStaticGeometry(withoutFurniture, Layers::mask(kFurniture));
  EXPECT_EQ(withoutFurniture.triangleCount(), 12u + 1u);
}

// The navmesh judges walkable slopes by the winding, so every face must
// point out of the box, however it is turned or mirrored.
TEST_F(StaticGeometryTest, BoxFacesPointOutwardAtItsPlacement) {
  GameObject& o = inactive("Crate", {2, 1, -3});
  o.transform().setRotation(glm::quat(glm::radians(glm::vec3(20.0f, 30.0f, 0.0f))));
  // One negative axis mirrors the box, which reverses the winding unless the collector turns it
  // back. The size becomes 2 x 2 x 3, hence the half extents 1, 1, 1.5 below.
  o.transform().setLocalScale({2.0f, -1.0f, 1.0f});
  o.AddComponent<BoxCollider>().size = {1, 2, 3};
  o.SetActive(true);
  TriangleMesh mesh;
  physics.collectStaticGeometry(mesh);
  ASSERT_EQ(mesh.triangleCount(), 12u);
  const glm::vec3 centre{2, 1, -3};
  for (const glm::vec3& v : mesh.vertices)
    EXPECT_NEAR(glm::distance(v, centre), glm::length(glm::vec3(1.0f, 1.0f, 1.5f)), 1e-4f);
  for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
    const glm::vec3 a = mesh.vertices[mesh.indices[3 * t]],
                    b = mesh.vertices[mesh.indices[3 * t + 1]],
                    c = mesh.vertices[mesh.indices[3 * t + 2]];
    // The cross product is the face normal given by the winding, and centroid minus centre points
    // outward, so a positive dot product means the face looks out.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0.0f) << t;
  }
}

TEST_F(StaticGeometryTest, BadMeshIsReportedAndLeftOut) {
  GameObject& broken = inactive("Broken", glm::vec3(0.0f));
  auto& mesh = broken.AddComponent<MeshCollider>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}};
  // Index 2 has no vertex behind it, since only 0 and 1 exist.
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
