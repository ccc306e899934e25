#include "engine/scene/SceneDocument.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/scene/SceneError.h"

namespace hc {
namespace {

nlohmann::json parseFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw SceneError(file.string(), "", "the file cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneError(file.string(), "", std::string("not valid JSON (") + e.what() + ")");
  }
}

class DocumentReader {
 public:
  explicit DocumentReader(SceneDocument& doc) : doc_(doc) {}

  void read(const std::filesystem::path& file) {
    const std::string canonical = std::filesystem::weakly_canonical(file).string();
    open_.insert(canonical);
    const nlohmann::json root = parseFile(file);
    const std::string name = file.string();
    if (!root.is_object()) throw SceneError(name, "", "a scene file holds one JSON object");
    for (const auto& [key, value] : root.items())
      if (key != "name" && key != "include" && key != "templates" && key != "objects")
        throw SceneError(name, "/" + key, "unknown key \"" + key + "\"");
    if (doc_.name.empty()) readName(root, file);
    readObjects(root, name);
    readTemplates(root, name);
    readIncludes(root, file);
    open_.erase(canonical);
  }

 private:
  void readName(const nlohmann::json& root, const std::filesystem::path& file) {
    if (!root.contains("name")) {
      doc_.name = file.stem().string();
      return;
    }
    if (!root["name"].is_string())
      throw SceneError(file.string(), "/name", "the scene name must be a string");
    doc_.name = root["name"].get<std::string>();
  }

  void readObjects(const nlohmann::json& root, const std::string& file) {
    if (!root.contains("objects")) return;
    const nlohmann::json& objects = root["objects"];
    if (!objects.is_array()) throw SceneError(file, "/objects", "\"objects\" must be an array");
    for (std::size_t i = 0; i < objects.size(); ++i)
      doc_.objects.push_back({objects[i], file, "/objects/" + std::to_string(i)});
  }

  void readTemplates(const nlohmann::json& root, const std::string& file) {
    if (!root.contains("templates")) return;
    const nlohmann::json& templates = root["templates"];
    if (!templates.is_object())
      throw SceneError(file, "/templates", "\"templates\" must be an object");
    for (const auto& [key, value] : templates.items()) {
      const std::string pointer = "/templates/" + key;
      if (doc_.templates.count(key))
        throw SceneError(file, pointer, "a template \"" + key + "\" exists already");
      doc_.templates[key] = {value, file, pointer};
    }
  }

  void readIncludes(const nlohmann::json& root, const std::filesystem::path& file) {
    if (!root.contains("include")) return;
    const nlohmann::json& includes = root["include"];
    if (!includes.is_array())
      throw SceneError(file.string(), "/include", "\"include\" must be an array of file names");
    for (std::size_t i = 0; i < includes.size(); ++i) {
      const std::string pointer = "/include/" + std::to_string(i);
      if (!includes[i].is_string())
        throw SceneError(file.string(), pointer, "an include is a file name");
      const std::filesystem::path included = file.parent_path() / includes[i].get<std::string>();
      if (!std::filesystem::exists(included))
        throw SceneError(file.string(), pointer,
                         "the included file \"" + included.string() + "\" does not exist");
      // Named at the include that closes the loop, where the fix goes.
      if (open_.count(std::filesystem::weakly_canonical(included).string()))
        throw SceneError(
            file.string(), pointer,
            "\"" + included.string() + "\" includes itself, directly or through other files");
      read(included);
    }
  }

  SceneDocument& doc_;
  std::unordered_set<std::string> open_;
};

}  // namespace

SceneDocument SceneDocument::read(const std::filesystem::path& file) {
  SceneDocument doc;
  DocumentReader(doc).read(file);
  return doc;
}

}  // namespace hc
