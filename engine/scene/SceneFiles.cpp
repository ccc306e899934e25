/*
 * Turns a scene id into a JSON path, builds the objects described there and hands the finished
 * roots to the world. Loading and checking share the same read, build and template trial, but a
 * check builds into a scratch world that is then dropped. A load also keeps the parsed document,
 * because the template factory it installs reads from it at each later copy.
 */
#include "engine/scene/SceneFiles.h"

#include "engine/runtime/World.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"

namespace hc {

SceneFiles::SceneFiles(const TypeRegistry& registry, std::filesystem::path scenesFolder)
    : registry_(registry), folder_(std::move(scenesFolder)) {}

std::filesystem::path SceneFiles::fileOf(const std::string& sceneId) const {
  const std::filesystem::path asPath(sceneId);
  // "cave" and "cave.v2" both get ".json" added inside the folder; only an id already ending in
  // ".json" is taken as a path.
  if (asPath.extension() == ".json") return asPath;
  return folder_ / (sceneId + ".json");
}

bool SceneFiles::exists(const std::string& sceneId) const {
  std::error_code ec;
  return !sceneId.empty() && std::filesystem::is_regular_file(fileOf(sceneId), ec);
}

std::string SceneFiles::load(const std::string& sceneId, World& world) {
  SceneDocument doc = SceneDocument::read(fileOf(sceneId));
  std::vector<std::unique_ptr<GameObject>> roots =
      SceneBuilder(registry_, world, doc.templates).build(doc.objects);
  checkTemplates(doc.templates, roots, world);
  // Reached only once the build and the template trial have passed, so a throw leaves the previous
  // scene's templates in place.
  loaded_ = std::move(doc);
  world.setTemplateFactory(
      [this](std::string_view name, World& w) { return copyTemplate(name, w); });
  world.attachRoots(std::move(roots));
  return loaded_.name;
}

void SceneFiles::check(const std::string& sceneId, const Layers& layers) const {
  // Declared before `roots`, so the built objects are destroyed before their world.
  World scratch;
  scratch.layers() = layers;
  SceneDocument doc = SceneDocument::read(fileOf(sceneId));
  const auto roots = SceneBuilder(registry_, scratch, doc.templates).build(doc.objects);
  checkTemplates(doc.templates, roots, scratch);
}

void SceneFiles::checkTemplates(const SceneTemplates& templates,
                                const std::vector<std::unique_ptr<GameObject>>& scene,
                                World& world) const {
  // A template with a fault would only fail when first copied; fail the load instead.
  for (const auto& [name, t] : templates) {
    SceneBuilder builder(registry_, world, templates);
    // The scene's roots are not attached to the world yet, so the builder is given them
    // separately.
    builder.alsoSearch(&scene);
    builder.build({t});
  }
}

std::unique_ptr<GameObject> SceneFiles::copyTemplate(std::string_view name, World& world) const {
  auto it = loaded_.templates.find(std::string(name));
  if (it == loaded_.templates.end()) return nullptr;
  try {
    auto built = SceneBuilder(registry_, world, loaded_.templates).build({it->second});
    return std::move(built.front());
  } catch (const SceneError& e) {  // an object it refers to has gone since the load
    world.log().warning(e.what());
    return nullptr;
  }
}

}  // namespace hc
