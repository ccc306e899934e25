#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hc {

// One object description with where it came from, for error messages.
struct SourcedJson {
  nlohmann::json value;
  std::string file;
  std::string pointer;
};

// A scene file with its includes merged: the objects in order and the named
// templates. Reading checks only the file's shape; objects are checked when built.
struct SceneDocument {
  std::string name;
  std::vector<SourcedJson> objects;
  std::map<std::string, SourcedJson> templates;

  static SceneDocument read(const std::filesystem::path& file);
};

}  // namespace hc
