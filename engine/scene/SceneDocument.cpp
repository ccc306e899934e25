/*
 * Reads a scene file and, depth first, the files it includes, and gathers their objects and
 * templates into one document. The document owns the parsed JSON, while the collected entries only
 * point into it and carry the file name and pointer used in later error messages. One reader
 * serves the whole scene, so the limits on bytes, values and files apply to all its files
 * together. The contents of objects and templates are not checked here beyond their containers.
 */
#include "engine/scene/SceneDocument.h"

#include <unordered_set>

#include "engine/scene/JsonReader.h"
#include "engine/scene/RegularFile.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLimits.h"

namespace hc {
namespace {

// Gives different spellings of one file the same name, such as "a/../b.json" and "b.json", so that
// loops and repeats are noticed. If the file system cannot resolve the path, it is only tidied as
// text.
std::string canonicalName(const std::filesystem::path& file) {
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(file, ec);
  return ec ? file.lexically_normal().string() : canonical.string();
}

class DocumentReader {
 public:
  explicit DocumentReader(SceneDocument& doc) : doc_(doc) {}

  // open_ holds the chain of files from the main one to this one and loses the name again at the
  // end; seen_ keeps it for the whole scene.
  void read(const std::filesystem::path& file) {
    const std::string canonical = canonicalName(file);
    open_.insert(canonical);
    seen_.insert(canonical);
    const nlohmann::json& root = parseFile(file);
    const std::string name = file.string();
    if (!root.is_object()) throw SceneError(name, "", "a scene file holds one JSON object");
    for (const auto& [key, value] : root.items())
      if (key != "name" && key != "include" && key != "templates" && key != "objects")
        throw SceneError(name, jsonPointerTo("", key), "unknown key \"" + key + "\"");
    // The main file is read first and so names the scene; an include is asked only while the name
    // is still empty.
    if (doc_.name.empty()) readName(root, file);
    // A file's own objects go in before those of its includes, so the main file's objects head the
    // list.
    readObjects(root, name);
    readTemplates(root, name);
    readIncludes(root, file);
    open_.erase(canonical);
  }

 private:
  const nlohmann::json& parseFile(const std::filesystem::path& file) {
    std::string text;
    try {
      // The limit is what earlier files have left over. A file never returns more than that, so
      // the subtraction cannot wrap around.
      text = readRegularFile(file, SceneLimits::kMaxBytes - bytes_);
    } catch (const FileRefused& e) {
      const std::string why = bytes_ == 0 ? e.what()
                                          : std::string(e.what()) + " (what is left of the " +
                                                std::to_string(SceneLimits::kMaxBytes >> 20) +
                                                " MB all files of a scene may have together)";
      throw SceneError(file.string(), "", why);
    }
    bytes_ += text.size();
    // Each document has its own heap allocation, so its address holds while the vector grows
    // during nested includes. The root reference in read and the pointers in objects and templates
    // rely on this.
    doc_.files.push_back(std::make_unique<const nlohmann::json>(json_.parse(text, file.string())));
    return *doc_.files.back();
  }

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
      doc_.objects.push_back({&objects[i], file, "/objects/" + std::to_string(i)});
  }

  void readTemplates(const nlohmann::json& root, const std::string& file) {
    if (!root.contains("templates")) return;
    const nlohmann::json& templates = root["templates"];
    if (!templates.is_object())
      throw SceneError(file, "/templates", "\"templates\" must be an object");
    for (const auto& [key, value] : templates.items()) {
      const std::string pointer = jsonPointerTo("/templates", key);
      // Templates of all files share one set of names, so an include cannot replace a template
      // that was read earlier.
      if (doc_.templates.count(key))
        throw SceneError(file, pointer, "a template \"" + key + "\" exists already");
      doc_.templates[key] = {&value, file, pointer};
    }
  }

  void readIncludes(const nlohmann::json& root, const std::filesystem::path& file) {
    if (!root.contains("include")) return;
    const nlohmann::json& includes = root["include"];
    if (!includes.is_array())
      throw SceneError(file.string(), "/include", "\"include\" must be an array of file names");
    for (std::size_t i = 0; i < includes.size(); ++i) {
      const std::string pointer = "/include/" + std::to_string(i);
      const auto fault = [&](const std::string& message) {
        return SceneError(file.string(), pointer, message);
      };
      const nlohmann::json& entry = includes[i];
      // An empty name would lead to the folder itself, and a null character would end the path
      // early when it reaches the system.
      if (!entry.is_string() || entry.get_ref<const std::string&>().empty() ||
          entry.get_ref<const std::string&>().find('\0') != std::string::npos)
        throw fault("an include is a file name");
      const std::filesystem::path relative(entry.get<std::string>());
      // Checked before the join, because joining an absolute path would discard the parent folder.
      // Relative names start from the including file's folder, not from the main file's.
      if (relative.is_absolute()) throw fault("an include is a path relative to this file");
      const std::filesystem::path included = file.parent_path() / relative;
      std::error_code ec;
      const auto status = std::filesystem::status(included, ec);
      if (!std::filesystem::exists(status))
        throw fault("the included file \"" + included.string() + "\" does not exist");
      if (!std::filesystem::is_regular_file(status))
        throw fault("the included \"" + included.string() +
                    "\" is not a regular file (a folder, a device or a pipe)");
      // Files in open_ are also in seen_, so the loop test must come before the repeat test, or a
      // loop would be reported as a mere second inclusion.
      const std::string canonical = canonicalName(included);
      // Named at the include that closes the loop, where the fix goes.
      if (open_.count(canonical))
        throw fault("\"" + included.string() +
                    "\" includes itself, directly or through other files");
      // A file read twice would repeat its objects; includes repeated at
      // every level would multiply them without end.
      if (seen_.count(canonical))
        throw fault("\"" + included.string() + "\" is included a second time in this scene");
      // seen_ includes the main file and is tested before the next one is added, so exactly
      // kMaxFiles files are still accepted.
      if (seen_.size() >= SceneLimits::kMaxFiles)
        throw fault("the scene has more than " + std::to_string(SceneLimits::kMaxFiles) +
                    " files with its includes");
      read(included);
    }
  }

  SceneDocument& doc_;
  JsonReader json_;
  std::size_t bytes_ = 0;
  std::unordered_set<std::string> open_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

SceneDocument SceneDocument::read(const std::filesystem::path& file) {
  SceneDocument doc;
  // The reader lives only for this statement, so its counts and its sets of names start empty for
  // each scene.
  DocumentReader(doc).read(file);
  return doc;
}

}  // namespace hc
