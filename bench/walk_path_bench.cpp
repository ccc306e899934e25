// The way a walkthrough's walk-to plans every frame, beside Detour's own
// calls doing the same on the same mesh: the two ends found on the mesh, the
// polygon corridor, and its corners.
#include <benchmark/benchmark.h>

#include <vector>

#include <DetourNavMeshQuery.h>

#include "bench/TwoStoreyHouse.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace {

// Across the ground floor from one corner room to the room before the
// opposite one, through seven doorways between furniture: about 50 m.
constexpr glm::vec3 kFrom{5.0f, 0.0f, 35.0f};
constexpr glm::vec3 kTo{35.0f, 0.0f, 15.0f};
constexpr glm::vec3 kSearch{2.0f, 2.0f, 2.0f};
constexpr int kMaxPolys = 512;
constexpr float kShoulderRoom = 0.15f;  // what walk-to asks for: corners moved off the walls

std::unique_ptr<hc::NavMesh> twoStoreyMesh(benchmark::State& state) {
  auto built = hc::NavMeshBuilder().build(bench::twoStoreyHouse(), {});
  if (!built.mesh) state.SkipWithError(built.error.c_str());
  return std::move(built.mesh);
}

void BM_WalkPath_TwoStorey(benchmark::State& state) {
  const auto mesh = twoStoreyMesh(state);
  if (!mesh) return;
  std::size_t corners = 0;
  for (auto _ : state) {
    const hc::NavPath path = mesh->path(kFrom, kTo, kSearch, hc::navAreaFlag(0), kShoulderRoom);
    if (!path.complete) return state.SkipWithError("no way across the house");
    corners = path.corners.size();
    benchmark::DoNotOptimize(path);
  }
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_WalkPath_TwoStorey)->Unit(benchmark::kMicrosecond);

void BM_RawDetourPath_TwoStorey(benchmark::State& state) {
  const auto mesh = twoStoreyMesh(state);
  if (!mesh) return;
  dtNavMeshQuery& query = mesh->query();
  dtQueryFilter filter;
  hc::NavMesh::configure(filter, hc::navAreaFlag(0));
  std::vector<dtPolyRef> polys(kMaxPolys);
  std::vector<float> corners(3 * kMaxPolys);
  int cornerCount = 0;
  for (auto _ : state) {
    dtPolyRef start = 0, end = 0;
    float startAt[3], endAt[3];
    query.findNearestPoly(&kFrom.x, &kSearch.x, &filter, &start, startAt);
    query.findNearestPoly(&kTo.x, &kSearch.x, &filter, &end, endAt);
    int polyCount = 0;
    query.findPath(start, end, startAt, endAt, &filter, polys.data(), &polyCount, kMaxPolys);
    query.findStraightPath(startAt, endAt, polys.data(), polyCount, corners.data(), nullptr,
                           nullptr, &cornerCount, kMaxPolys);
    benchmark::DoNotOptimize(corners.data());
  }
  state.counters["corners"] = cornerCount;
}
BENCHMARK(BM_RawDetourPath_TwoStorey)->Unit(benchmark::kMicrosecond);

}  // namespace
