#include "engine/navigation/NavMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "tests/navigation/TestHouse.h"

namespace hc {
namespace {

TEST(NavMeshBuilderTest, RefusesGeometryWithoutAWalkableSurface) {
  // A 4 m wide ramp rising at the given angle.
  auto ramp = [](float degrees) {
    const float rise = 4.0f * std::tan(glm::radians(degrees));
    return TriangleMesh{{{0, 0, 0}, {4, 0, 0}, {4, rise, 4}, {0, rise, 4}}, {0, 2, 1, 0, 3, 2}};
  };
  struct Case {
    const char* name;
    TriangleMesh geometry;
    bool built;
  };
  const Case cases[] = {
      {"empty", {}, false},
      {"index past the vertices", {{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, {0, 2, 3}}, false},
      {"gentle ramp", ramp(30.0f), true},
      {"steep ramp", ramp(60.0f), false},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto mesh = NavMeshBuilder().build(c.geometry, {}, error);
    EXPECT_EQ(mesh != nullptr, c.built) << c.name << ": " << error;
    EXPECT_EQ(error.empty(), c.built) << c.name;
  }
}

TEST(NavMeshBuilderTest, LeavesOutALinkThatStartsOffTheMesh) {
  using namespace navtest::house;
  const std::vector<OffMeshConnection> links = {{kBelowLedge, kLedgeTop, true},
                                                {{30.0f, 0.0f, 30.0f}, kLedgeTop, true}};
  std::string error;
  const auto mesh = NavMeshBuilder().build(navtest::twoRoomHouse(), links, error);
  ASSERT_TRUE(mesh) << error;
  ASSERT_EQ(mesh->linkCount(), 2u);
  EXPECT_TRUE(mesh->linkUsable(0));
  EXPECT_FALSE(mesh->linkUsable(1));
}

}  // namespace
}  // namespace hc
