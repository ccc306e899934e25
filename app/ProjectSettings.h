#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/LayerCollisions.h"

namespace hc {

class Layers;

// assets/project.json: the scene a run starts in when none is asked for, and
// the names of the game's layers (the engine names only its own five).
struct ProjectSettings {
  static constexpr const char* kFileName = "project.json";

  std::string firstScene;  // empty: the project names none
  std::vector<std::pair<int, std::string>> layers;
  LayerCollisions collisions;  // which of the game's layers touch which

  // Without the file: no first scene and no game layers. A file that cannot
  // be read as settings throws SceneError naming the place.
  static ProjectSettings read(const std::filesystem::path& assetsDir);
  void defineLayers(Layers& layers) const;

 private:
  std::string file_;
};

}  // namespace hc
