// libFuzzer target: any bytes as a scene file, read and built with every
// component type of the game. A refusal must be a SceneError that names the
// file and a JSON pointer; anything else (another exception, a crash, a hang,
// memory without end) is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/Game.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFiles.h"

namespace {

// A scratch folder that looks like assets/scenes: the shipped scenes'
// includes (gameplay/...) resolve, so mutated seeds reach the real files.
struct FuzzScenes {
  FuzzScenes() {
    folder = std::filesystem::temp_directory_path() /
             ("hc-fuzz-scenes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(
        std::filesystem::path(HC_ASSETS_DIR) / "scenes" / "gameplay", folder / "gameplay");
    for (const hc::TypeModule& registerModule : hc::gameModules()) registerModule(registry);
    scene = folder / "Fuzzed.json";
  }
  ~FuzzScenes() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::filesystem::path folder;
  std::filesystem::path scene;
  hc::TypeRegistry registry;
};

[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "scene_loader_fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScenes fuzz;
  std::ofstream(fuzz.scene, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const hc::SceneFiles files(fuzz.registry, fuzz.folder);
  try {
    files.check(fuzz.scene.string());
  } catch (const hc::SceneError& e) {
    const std::string line = e.what();
    if (e.file().empty() || line.rfind(e.file() + ": at /", 0) != 0)
      finding("a refusal without its file and JSON pointer: " + line);
    if (line.find('\n') != std::string::npos) finding("a refusal of more than one line: " + line);
  }
  return 0;
}
