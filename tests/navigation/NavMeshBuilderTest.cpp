/*
 * Small triangle meshes are handed to NavMeshBuilder to check when it refuses, when it builds with
 * a warning and when it builds quietly. A refusal shows as a null mesh with an error text; a
 * warning comes along with a usable mesh. The grid's size and the handling of off-mesh links are
 * checked on the two-room house.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "tests/navigation/TestHouse.h"

namespace hc {
namespace {

TEST(NavMeshBuilderTest, RefusesGeometryWithoutAWalkableSurface) {
  // A 4 m wide ramp rising at the given angle.
  auto ramp = [](float degrees) {
    // Over the 4 m run, 30 degrees rises about 2.3 m and 60 degrees about 6.9 m; the steepest
    // walkable slope lies between them.
    const float rise = 4.0f * std::tan(glm::radians(degrees));
    // Both triangles are wound so that their normals point up. With the order reversed the surface
    // would face the ground.
    return TriangleMesh{{{0, 0, 0}, {4, 0, 0}, {4, rise, 4}, {0, rise, 4}}, {0, 2, 1, 0, 3, 2}};
  };
  struct Case {
    const char* name;
    TriangleMesh geometry;
    bool built;
  };
  // In the second case there are three vertices, 0 to 2, so index 3 is one past the end and must
  // be refused rather than read.
  const Case cases[] = {
      {"empty", {}, false},
      {"index past the vertices", {{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, {0, 2, 3}}, false},
      {"gentle ramp", ramp(30.0f), true},
      {"steep ramp", ramp(60.0f), false},
  };
  for (const Case& c : cases) {
    const NavBuildResult built = NavMeshBuilder().build(c.geometry, {});
    EXPECT_EQ(built.mesh != nullptr, c.built) << c.name << ": " << built.error;
    EXPECT_EQ(built.error.empty(), c.built) << c.name;
  }
}

// One stray object must not make the grid, and with it memory and build
// time, unbounded: the house stays walkable and the grid keeps its limit.
TEST(NavMeshBuilderTest, ClampsAbsurdGeometryToABoundedGridAroundTheHouse) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    TriangleMesh stray;
    const char* warning;
  };
  // The strays stretch the bounds in width, distance and height in turn. The 3e38 box nears the
  // largest float, about 3.4e38: its width of 6e38 overflows to infinity if worked out in floats,
  // so a limit has to cope with that too.
  const Case cases[] = {
      {"million-metre collider", navtest::boxesToMesh({{{-5e5f, -0.2f, 0.0f}, {5e5f, 0.0f, 1.0f}}}),
       "spans more than"},
      {"prop far away", navtest::boxesToMesh({{{-1e6f, 0.0f, 0.0f}, {-1e6f + 1.0f, 1.0f, 1.0f}}}),
       "spans more than"},
      {"million-metre tower", navtest::boxesToMesh({{{20.0f, 0.0f, 20.0f}, {21.0f, 1e6f, 21.0f}}}),
       "spans more than"},
      {"prop at the edge of the floats",
       navtest::boxesToMesh({{{-3e38f, 0.0f, -3e38f}, {3e38f, 0.1f, 3e38f}}}), "spans more than"},
      {"not a number", {{{nan, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2}}, "not numbers"},
  };
  const NavMeshBuilder builder;
  const NavMeshSettings& s = builder.settings();
  for (const Case& c : cases) {
    TriangleMesh geometry = navtest::twoRoomHouse();
    // The stray joins a house that builds well by itself, so the room checks below show whether
    // the house survived it.
    geometry.append(c.stray);
    const NavBuildResult built = builder.build(geometry, {});
    ASSERT_TRUE(built.mesh) << c.name << ": " << built.error;
    EXPECT_NE(built.warning.find(c.warning), std::string::npos) << c.name << ": " << built.warning;
    // Tiles times tile size gives cells. One tile of slack is allowed because the grid is made of
    // whole tiles and may run past the limit by part of one.
    EXPECT_LE(built.grid.tilesX * s.tileSize, s.maxGridCells + s.tileSize) << c.name;
    EXPECT_LE(built.grid.tilesZ * s.tileSize, s.maxGridCells + s.tileSize) << c.name;
    EXPECT_LE(built.grid.max.y - built.grid.min.y, s.maxGridCells * s.cellHeight) << c.name;
    EXPECT_TRUE(built.mesh->nearestPoint(navtest::house::kLeftRoom, 0.2f)) << c.name;
    EXPECT_TRUE(built.mesh->nearestPoint(navtest::house::kRightRoom, 0.2f)) << c.name;
  }
}

// The counterpart to the strays above: plain geometry must not set off the warning or the
// clamping.
TEST(NavMeshBuilderTest, OrdinaryHouseBuildsWithoutWarning) {
  const NavBuildResult built = NavMeshBuilder().build(navtest::twoRoomHouse(), {});
  ASSERT_TRUE(built.mesh) << built.error;
  EXPECT_EQ(built.warning, "");
  EXPECT_FALSE(built.grid.clamped);
}

TEST(NavMeshBuilderTest, LeavesOutALinkThatStartsOffTheMesh) {
  using namespace navtest::house;
  // The second link starts at (30, 30), far outside the house, though its end is good.
  const std::vector<OffMeshConnection> links = {{kBelowLedge, kLedgeTop, true},
                                                {{30.0f, 0.0f, 30.0f}, kLedgeTop, true}};
  const NavBuildResult built = NavMeshBuilder().build(navtest::twoRoomHouse(), links);
  const auto& mesh = built.mesh;
  ASSERT_TRUE(mesh) << built.error;
  // The link that found no footing still counts and keeps its index, so callers can go on using
  // the positions of the list they passed in.
  ASSERT_EQ(mesh->linkCount(), 2u);
  EXPECT_TRUE(mesh->linkUsable(0));
  EXPECT_FALSE(mesh->linkUsable(1));
}

}  // namespace
}  // namespace hc
