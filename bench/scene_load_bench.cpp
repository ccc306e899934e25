#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Game.h"
#include "app/HeadlessBackends.h"
#include "bench/RawRecast.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A 40 x 40 m floor of sixteen rooms with 400 tables and nine small things
// on each: 4,000 props, every one a static box collider.
std::string furnishedScene() {
  std::ostringstream out;
  int count = 0;
  auto box = [&](float x, float y, float z, float sx, float sy, float sz) {
    out << (count > 0 ? ",\n" : "");
    ++count;
    out << R"({ "name": "P)" << count << R"(", "position": [)" << x << ", " << y << ", " << z
        << R"(], "components": [ { "type": "BoxCollider", "size": [)" << sx << ", " << sy << ", "
        << sz << "] } ] }";
  };
  out << R"({ "name": "Props", "objects": [ { "name": "House", "children": [)"
      << "\n";
  box(20, -0.1f, 20, 40, 0.2f, 40);
  for (int line = 1; line < 4; ++line)
    for (int room = 0; room < 4; ++room) {
      const float at = 10.0f * static_cast<float>(line), from = 10.0f * static_cast<float>(room);
      box(at, 1.4f, from + 2.2f, 0.1f, 2.8f, 4.4f);  // either side of a 1.2 m doorway
      box(at, 1.4f, from + 7.8f, 0.1f, 2.8f, 4.4f);
      box(from + 2.2f, 1.4f, at, 4.4f, 2.8f, 0.1f);
      box(from + 7.8f, 1.4f, at, 4.4f, 2.8f, 0.1f);
    }
  const int walls = count;
  for (int i = 0; i < 20 && count - walls < 4000; ++i)
    for (int j = 0; j < 20; ++j) {
      const float x = 1.0f + 2.0f * static_cast<float>(i), z = 1.2f + 2.0f * static_cast<float>(j);
      box(x, 0.375f, z, 1.0f, 0.75f, 0.6f);
      for (int k = 0; k < 9; ++k)
        box(x - 0.35f + 0.35f * static_cast<float>(k % 3), 0.8f,
            z - 0.2f + 0.2f * static_cast<float>(k / 3), 0.08f, 0.1f, 0.08f);
    }
  out << "\n] } ] }\n";
  return out.str();
}

struct PropScene {
  PropScene() {
    const auto dir = std::filesystem::temp_directory_path() / "housecaper-scene-load-bench";
    std::filesystem::create_directories(dir);
    file = (dir / "props.json").string();
    std::ofstream(file) << furnishedScene();
    hc::GameConfig config;
    config.assetsDir = HC_ASSETS_DIR;
    config.dataDir = dir / "data";
    game = std::make_unique<hc::Game>(config, hc::headlessBackends);
  }
  void load() {
    game->world().scenes().LoadScene(file);
    game->frame(kFrame);
  }
  hc::TriangleMesh staticGeometry() const {
    hc::TriangleMesh mesh;
    game->world().service<hc::PhysicsWorld>()->collectStaticGeometry(mesh);
    return mesh;
  }
  std::string file;
  std::unique_ptr<hc::Game> game;
};

// What the loaded scene's colliders give the navmesh.
hc::TriangleMesh loadedGeometry() {
  PropScene scene;
  scene.load();
  return scene.staticGeometry();
}

// The whole load: parsing, 4,000 objects and colliders, the navmesh, a frame.
void BM_SceneLoad_4000Props(benchmark::State& state) {
  PropScene scene;
  for (auto _ : state) scene.load();
  state.counters["objects"] =
      static_cast<double>(scene.game->world().roots().front()->children().size());
}
BENCHMARK(BM_SceneLoad_4000Props)->Unit(benchmark::kMillisecond);

// Its navmesh part alone: the engine's build from the colliders' geometry ...
void BM_SceneLoad_4000Props_NavMesh(benchmark::State& state) {
  const hc::TriangleMesh geometry = loadedGeometry();
  const hc::NavMeshBuilder builder;
  for (auto _ : state) benchmark::DoNotOptimize(builder.build(geometry, {}));
  state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
}
BENCHMARK(BM_SceneLoad_4000Props_NavMesh)->Unit(benchmark::kMillisecond);

// ... and Recast's single-tile pipeline on the same triangles.
void BM_SceneLoad_4000Props_RawRecastSolo(benchmark::State& state) {
  const hc::TriangleMesh geometry = loadedGeometry();
  const hc::NavMeshSettings settings;
  for (auto _ : state) benchmark::DoNotOptimize(rawnav::soloBuild(geometry, settings));
}
BENCHMARK(BM_SceneLoad_4000Props_RawRecastSolo)->Unit(benchmark::kMillisecond);

// The game's own gameplay scene: the whole house from its kit of templates,
// the player, the canvas, the 25 level groups, its navmesh and a frame.
void BM_SceneLoad_GamePlay(benchmark::State& state) {
  PropScene scene;
  for (auto _ : state) {
    scene.game->world().scenes().LoadScene("GamePlay");
    scene.game->frame(kFrame);
  }
  state.counters["triangles"] = static_cast<double>(scene.staticGeometry().triangleCount());
}
BENCHMARK(BM_SceneLoad_GamePlay)->Unit(benchmark::kMillisecond);

// What the gameplay scene's colliders give the navmesh.
hc::TriangleMesh gamePlayGeometry() {
  PropScene scene;
  scene.game->world().scenes().LoadScene("GamePlay");
  scene.game->frame(kFrame);
  return scene.staticGeometry();
}

// Its navmesh part alone ...
void BM_SceneLoad_GamePlay_NavMesh(benchmark::State& state) {
  const hc::TriangleMesh geometry = gamePlayGeometry();
  const hc::NavMeshBuilder builder;
  for (auto _ : state) benchmark::DoNotOptimize(builder.build(geometry, {}));
}
BENCHMARK(BM_SceneLoad_GamePlay_NavMesh)->Unit(benchmark::kMillisecond);

// ... and Recast's single-tile pipeline on the same triangles.
void BM_SceneLoad_GamePlay_RawRecastSolo(benchmark::State& state) {
  const hc::TriangleMesh geometry = gamePlayGeometry();
  const hc::NavMeshSettings settings;
  for (auto _ : state) benchmark::DoNotOptimize(rawnav::soloBuild(geometry, settings));
}
BENCHMARK(BM_SceneLoad_GamePlay_RawRecastSolo)->Unit(benchmark::kMillisecond);

}  // namespace
