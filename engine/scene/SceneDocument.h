#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hc {

// One object description with where it came from, for error messages. The
// description stays inside the parsed file that its SceneDocument keeps.
struct SourcedJson {
  const nlohmann::json* value = nullptr;
  std::string file;
  std::string pointer;
};

// Template name -> its object description.
using SceneTemplates = std::map<std::string, SourcedJson>;

// A scene file with its includes merged: the objects in order and the named
// templates. Reading checks only the file's shape and its size limits
// (SceneLimits); objects are checked when built.
struct SceneDocument {
  std::string name;
  std::vector<SourcedJson> objects;
  SceneTemplates templates;
  std::vector<std::unique_ptr<const nlohmann::json>>
      files;  // what `objects` and `templates` point into

  static SceneDocument read(const std::filesystem::path& file);
};

}  // namespace hc
