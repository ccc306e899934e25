/*
 * Times two jobs: turning house geometry into a navigation mesh, and shutting or opening one door
 * in a finished mesh. The build benchmarks make a house and hand it to buildMesh for the engine's
 * builder or to buildRaw for plain Recast, with the cell size taken from the benchmark argument.
 * The door benchmarks prepare their mesh before the loop and share doorBox and the default
 * settings, so both sides make the same change.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/RawRecast.h"
#include "bench/TwoStoreyHouse.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tests/navigation/TestHouse.h"

namespace {

using hc::navtest::appendBox;

// A furnished 24 m x 20 m floor of about 5,000 triangles: outer walls, a row
// of interior walls with gaps, and 400 pieces of furniture of varied height.
hc::TriangleMesh furnishedHouse() {
  // The floor slab has its top at y = 0, and the four outer walls stand just outside its edges.
  // With the pieces below this makes 416 boxes, or 4,992 triangles at twelve a box.
  hc::TriangleMesh mesh = hc::navtest::boxesToMesh({
      {{0.0f, -0.2f, 0.0f}, {24.0f, 0.0f, 20.0f}},
      {{0.0f, 0.0f, -0.2f}, {24.0f, 2.5f, 0.0f}},
      {{0.0f, 0.0f, 20.0f}, {24.0f, 2.5f, 20.2f}},
      {{-0.2f, 0.0f, 0.0f}, {0.0f, 2.5f, 20.0f}},
      {{24.0f, 0.0f, 0.0f}, {24.2f, 2.5f, 20.0f}},
  });
  for (int w = 0; w < 11; ++w) {  // 1.2 m of wall, 1 m of doorway
    const float x = 0.5f + 2.2f * static_cast<float>(w);
    appendBox(mesh, {{x, 0.0f, 9.9f}, {x + 1.2f, 2.5f, 10.1f}});
  }
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) {
      const float x = 0.6f + 1.2f * static_cast<float>(i), z = 0.5f + static_cast<float>(j);
      // The remainder runs from 0 to 4, so tops lie between 0.3 and 0.9 m, the same on each run: i
      // = 1, j = 2 gives 13 % 5 = 3 and 0.75 m.
      const float top = 0.3f + 0.15f * static_cast<float>((i * 7 + j * 3) % 5);
      appendBox(mesh, {{x, 0.0f, z}, {x + 0.4f, top, z + 0.3f}});
    }
  }
  return mesh;
}

// Benchmark arguments are integers, so the cell size comes in centimetres: 10 becomes 0.1 m.
hc::NavMeshSettings withCellSize(benchmark::State& state) {
  hc::NavMeshSettings settings;
  settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
  return settings;
}

void buildMesh(benchmark::State& state, const hc::TriangleMesh& geometry) {
  const hc::NavMeshBuilder builder(withCellSize(state));
  int polygons = 0;
  for (auto _ : state) {
    // The result dies at the end of each iteration, so freeing the mesh is timed too, as it is
    // inside soloBuild.
    auto built = builder.build(geometry, {});
    if (!built.mesh) {
      state.SkipWithError(built.error.c_str());
      return;
    }
    polygons = built.mesh->polygonCount();
    benchmark::DoNotOptimize(built);
  }
  state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
  state.counters["polygons"] = polygons;
}

// The same geometry through Recast's single-tile pipeline, called directly.
void buildRaw(benchmark::State& state, const hc::TriangleMesh& geometry) {
  const hc::NavMeshSettings settings = withCellSize(state);
  int polygons = 0;
  for (auto _ : state) {
    polygons = rawnav::soloBuild(geometry, settings);
    if (polygons < 0) {
      state.SkipWithError("Recast failed");
      return;
    }
  }
  state.counters["polygons"] = polygons;
}

// The sandbox test house: two rooms, a doorway, stairs to a landing, a ledge.
void BM_NavMeshBuild_TestHouse(benchmark::State& state) {
  buildMesh(state, hc::navtest::twoRoomHouse());
}
BENCHMARK(BM_NavMeshBuild_TestHouse)->ArgName("cell_cm")->Arg(10)->Unit(benchmark::kMillisecond);

void BM_NavMeshBuild_FurnishedHouse(benchmark::State& state) {
  buildMesh(state, furnishedHouse());
}
BENCHMARK(BM_NavMeshBuild_FurnishedHouse)
    ->ArgName("cell_cm")
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

void BM_NavMeshBuild_TwoStorey(benchmark::State& state) {
  buildMesh(state, bench::twoStoreyHouse());
}
BENCHMARK(BM_NavMeshBuild_TwoStorey)->ArgName("cell_cm")->Arg(10)->Unit(benchmark::kMillisecond);

void BM_RawRecastSoloBuild_TwoStorey(benchmark::State& state) {
  buildRaw(state, bench::twoStoreyHouse());
}
BENCHMARK(BM_RawRecastSoloBuild_TwoStorey)
    ->ArgName("cell_cm")
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

// --- one obstacle (a door leaf) added or removed, its tiles rebuilt --------

hc::NavObstacleBox doorBox(const hc::NavMeshSettings& s) {
  const auto& d = bench::house::kDoor;
  hc::NavObstacleBox box;
  box.center = 0.5f * (d.min + d.max);
  // The tile cache marks cells without eroding around them, so the box grows by the agent radius
  // in x and z. With a 0.3 m radius the half extents go from (0.05, 1.1, 0.6) to (0.35, 1.1, 0.9).
  box.halfExtents = 0.5f * (d.max - d.min) + glm::vec3(s.agentRadius, 0.0f, s.agentRadius);
  return box;
}

// Each iteration is one change: the door shuts on even ones, opens on odd ones.
void BM_NavObstacleChange_TwoStorey(benchmark::State& state) {
  const hc::NavMeshBuilder builder;
  auto built = builder.build(bench::twoStoreyHouse(), {});
  if (!built.mesh) return state.SkipWithError(built.error.c_str());
  hc::NavMesh& mesh = *built.mesh;
  const hc::NavObstacleBox door = doorBox(builder.settings());
  // Zero means no door is in place; a live obstacle reference is nonzero, so ref alone decides
  // between adding and removing.
  dtObstacleRef ref = 0;
  for (auto _ : state) {
    if (ref) {
      mesh.removeObstacle(ref);
      ref = 0;
    } else {
      ref = mesh.addObstacle(door);
    }
    mesh.flushObstacles();
  }
  state.counters["tiles"] = mesh.tileCount();
}
BENCHMARK(BM_NavObstacleChange_TwoStorey)->Unit(benchmark::kMillisecond);

// The same change on a tile cache made with the library's calls alone.
void BM_RawTileCacheObstacleChange_TwoStorey(benchmark::State& state) {
  const hc::NavMeshSettings s = hc::NavMeshBuilder().settings();
  std::string warning;
  const hc::TriangleMesh geometry = bench::twoStoreyHouse();
  const hc::NavGrid grid = hc::NavGrid::fit(geometry, s, warning);
  // The rasterizer and the cache must use the same grid, since its minimum and tile counts place
  // the layers. The tiles are first built here, before timing starts.
  rawnav::TileCache raw(hc::NavTileRasterizer(s, grid).rasterize(geometry), s, grid.min,
                        grid.tilesX, grid.tilesZ);
  const hc::NavObstacleBox door = doorBox(s);
  dtObstacleRef ref = 0;
  for (auto _ : state) {
    if (ref) {
      raw.cache->removeObstacle(ref);
      ref = 0;
    } else {
      raw.cache->addBoxObstacle(&door.center.x, &door.halfExtents.x, door.yaw, &ref);
    }
    // The calls above only queue a request; the tiles are rebuilt in flush, which therefore
    // belongs in the timed loop.
    raw.flush();
  }
}
BENCHMARK(BM_RawTileCacheObstacleChange_TwoStorey)->Unit(benchmark::kMillisecond);

}  // namespace
