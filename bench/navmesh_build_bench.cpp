#include <benchmark/benchmark.h>

#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tests/navigation/TestHouse.h"

namespace {

using hc::navtest::appendBox;

// A furnished 24 m x 20 m floor of about 5,000 triangles: outer walls, a row
// of interior walls with gaps, and 400 pieces of furniture of varied height.
hc::TriangleMesh furnishedHouse() {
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
      const float top = 0.3f + 0.15f * static_cast<float>((i * 7 + j * 3) % 5);
      appendBox(mesh, {{x, 0.0f, z}, {x + 0.4f, top, z + 0.3f}});
    }
  }
  return mesh;
}

void buildMesh(benchmark::State& state, const hc::TriangleMesh& geometry) {
  hc::NavMeshSettings settings;
  settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
  const hc::NavMeshBuilder builder(settings);
  int polygons = 0;
  for (auto _ : state) {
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

// The sandbox test house: two rooms, a doorway, stairs to a landing, a ledge.
void BM_NavMeshBuild_TestHouse(benchmark::State& state) {
  buildMesh(state, hc::navtest::twoRoomHouse());
}
BENCHMARK(BM_NavMeshBuild_TestHouse)
    ->ArgName("cell_cm")
    ->Arg(15)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

void BM_NavMeshBuild_FurnishedHouse(benchmark::State& state) {
  buildMesh(state, furnishedHouse());
}
BENCHMARK(BM_NavMeshBuild_FurnishedHouse)
    ->ArgName("cell_cm")
    ->Arg(15)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
