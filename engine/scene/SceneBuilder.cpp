/*
 * Builds object trees from JSON by recursion and queues each component with its JSON, its source
 * position and the template copy it belongs to; once all trees exist, the queue is worked through
 * in order and the field values are decoded. A placement builds its template's description like a
 * plain object, then lays its own keys over the result and queues its field overrides behind the
 * template's values. Queue entries hold addresses of the JSON, the file names and the copy scopes,
 * so the input documents and templates must stay in place until the build returns. Decoding errors
 * carry no position and are rethrown here with file and pointer.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/runtime/Layers.h"
#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLimits.h"

namespace hc {
namespace {

const std::vector<std::string> kObjectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
// A placement has no components of its own: those come with the template,
// and "fields" changes them.
const std::vector<std::string> kPlacementKeys = {"template", "name",     "tag",      "layer",
                                                 "active",   "position", "rotation", "scale",
                                                 "fields",   "children"};

// Turns a misspelt key into an error at that key, where it would otherwise be ignored silently.
void refuseUnknownKeys(const nlohmann::json& j, const std::vector<std::string>& known,
                       const std::string& file, const std::string& pointer) {
  for (const auto& [key, value] : j.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw SceneError(file, jsonPointerTo(pointer, key),
                       "unknown key \"" + key + "\" on an object");
}

// Finds objects by path among the trees being built, then the other trees
// given, then the world's roots.
class BuildContext final : public DecodeContext {
 public:
  BuildContext(const TypeRegistry& registry, const std::vector<std::unique_ptr<GameObject>>& built,
               const std::vector<std::unique_ptr<GameObject>>* also, const World& world)
      : registry_(registry), also_(also), world_(world) {
    // Indexed: a scene of many roots with a reference on each would
    // otherwise search all roots for every reference.
    for (const auto& r : built) built_.emplace(r->name(), r.get());
  }

  const TypeRegistry& registry() const override { return registry_; }
  const Layers& layers() const override { return world_.layers(); }
  void enter(const SceneBuilder::CopyScope* scope) { scope_ = scope; }

  // Resolves a path one name at a time. For "Door/Handle" the first name is "Door" and the rest
  // "Handle"; each later name is matched against the direct children of the one object found so
  // far. A source is searched only if those before it gave no match, so two matches in one source
  // are ambiguous even when a later source has a single one.
  GameObject& findObject(std::string_view path) const override {
    std::string_view rest = path;
    std::string_view head = next(rest);
    // The placed copies around the reference come first, then the trees
    // being built, so a template copy's references into itself find that
    // copy and not one made before it.
    std::vector<GameObject*> level = inScope(head);
    if (level.empty())
      for (auto [it, end] = built_.equal_range(head); it != end; ++it) level.push_back(it->second);
    if (level.empty() && also_) level = named(*also_, head);
    if (level.empty()) level = named(world_.roots(), head);
    std::string walked(head);
    for (;;) {
      // walked holds the path up to the failing name, so the message shows how far the search got.
      if (level.empty()) throw FieldError("refers to nothing: no object at \"" + walked + "\"");
      if (level.size() > 1)
        throw FieldError("the path is ambiguous: " + std::to_string(level.size()) +
                         " objects are at \"" + walked + "\"");
      if (rest.empty()) return *level.front();
      head = next(rest);
      walked.append("/").append(head);
      std::vector<GameObject*> deeper;
      for (const auto& c : level.front()->children())
        if (c->name() == head) deeper.push_back(c.get());
      level.swap(deeper);
    }
  }

 private:
  // Goes from the innermost copy outwards and stops at the first match, so a nested copy hides an
  // outer one with the same root name. It returns at most one object, so this step is never
  // ambiguous.
  std::vector<GameObject*> inScope(std::string_view name) const {
    for (const SceneBuilder::CopyScope* s = scope_; s; s = s->outer)
      if (s->name == name) return {s->root};
    return {};
  }
  static std::vector<GameObject*> named(const std::vector<std::unique_ptr<GameObject>>& roots,
                                        std::string_view name) {
    std::vector<GameObject*> found;
    for (const auto& r : roots)
      if (r->name() == name) found.push_back(r.get());
    return found;
  }
  // Cuts the first name off and leaves the remainder in rest, which becomes empty when no slash is
  // left.
  static std::string_view next(std::string_view& rest) {
    const auto slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return head;
  }

  const TypeRegistry& registry_;
  // The keys are views, so the names they look at must not change while the context exists. A
  // multimap keeps roots of equal name side by side, which lets findObject report them as
  // ambiguous.
  std::unordered_multimap<std::string_view, GameObject*> built_;
  const std::vector<std::unique_ptr<GameObject>>* also_;
  const World& world_;
  const SceneBuilder::CopyScope* scope_ = nullptr;
};

// Uses the same decoder as component fields, so a vector is written alike in both. The decoder
// needs a context, but a vector refers to no object or type, so an empty registry is enough.
glm::vec3 readVec3(const nlohmann::json& j, const std::string& file, const std::string& pointer) {
  static const TypeRegistry kNoTypes;
  glm::vec3 v;
  try {
    FieldCodec<glm::vec3>::decode(j, v, NoReferences(kNoTypes));
  } catch (const FieldError& e) {
    throw SceneError(file, pointer, e.what());
  }
  return v;
}

std::string readString(const nlohmann::json& j, const std::string& file,
                       const std::string& pointer) {
  if (!j.is_string()) throw SceneError(file, pointer, "expected a string, got " + jsonKind(j));
  return j.get<std::string>();
}

}  // namespace

// The result belongs to the caller and is not yet among the world's roots. Both the object count
// and the queue start again here, so the limits hold per build.
std::vector<std::unique_ptr<GameObject>> SceneBuilder::build(
    const std::vector<SourcedJson>& objects) {
  pending_.clear();
  objects_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const SourcedJson& o : objects)
    roots.push_back(createObject(*o.value, o.file, o.pointer, nullptr));
  // Has to wait until all roots are created, since a field of the first object may refer to the
  // last one.
  setFields(roots);
  return roots;
}

// Builds one object with its whole subtree. The scope is the template copy whose description is
// being read, or null outside templates, and is handed down unchanged to components and children.
std::unique_ptr<GameObject> SceneBuilder::createObject(const nlohmann::json& j,
                                                       const std::string& file,
                                                       const std::string& pointer,
                                                       const CopyScope* scope) {
  if (!j.is_object())
    throw SceneError(file, pointer, "an object description must be a JSON object");
  if (j.contains("template")) return placeTemplate(j, file, pointer, scope);
  refuseUnknownKeys(j, kObjectKeys, file, pointer);
  if (!j.contains("name")) throw SceneError(file, pointer, "the object has no \"name\"");
  // Counted after the template branch, so a placement counts once, when the object its template
  // describes is created. Objects inside copies count each time they are copied, which bounds what
  // a small file with many placements can produce.
  if (++objects_ > SceneLimits::kMaxObjects)
    throw SceneError(file, pointer,
                     "more than " + std::to_string(SceneLimits::kMaxObjects) + " objects");

  auto object =
      std::make_unique<GameObject>(readString(j["name"], file, pointer + "/name"), &world_);
  setObjectKeys(*object, j, file, pointer);
  if (j.contains("components"))
    createComponents(*object, j["components"], file, pointer + "/components", scope);
  addChildren(*object, j, file, pointer, scope);
  return object;
}

// The steps depend on their order: the template's object is built first, the scope then records
// its original name, and only after that are the placement's name, keys, overrides and children
// applied.
std::unique_ptr<GameObject> SceneBuilder::placeTemplate(const nlohmann::json& j,
                                                        const std::string& file,
                                                        const std::string& pointer,
                                                        const CopyScope* scope) {
  refuseUnknownKeys(j, kPlacementKeys, file, pointer);
  const SourcedJson& source = templateNamed(j, file, pointer);
  // templateNamed has already checked that this is a string. The name is pushed after that check,
  // or each template would appear to place itself.
  placing_.push_back(j["template"].get<std::string>());
  // Nested placements add to scopes_ during the call below, but growing a deque at its end leaves
  // this reference valid. Components queued meanwhile keep the scope's address while its name and
  // root are still unset; these are filled in before the fields are decoded.
  CopyScope& copy = scopes_.emplace_back();
  copy.outer = scope;
  auto object = createObject(*source.value, source.file, source.pointer, &copy);
  // Popped before the placement's own children are built: they are not part of the template, so
  // they may place the same template again without being taken for a loop.
  placing_.pop_back();
  // Taken before the rename below. If the template's root is "Door" and the placement calls it
  // "BackDoor", references inside the copy and override keys still start with "Door".
  copy.name = object->name();
  copy.root = object.get();
  if (j.contains("name")) object->setName(readString(j["name"], file, pointer + "/name"));
  // Overwrites only what the placement states; other values stay as the template set them.
  setObjectKeys(*object, j, file, pointer);
  // Runs before the placement's children are attached, so an override path can reach only objects
  // that came with the template.
  if (j.contains("fields")) overrideFields(copy, j["fields"], file, pointer + "/fields");
  // These children were written outside the template, so they get the surrounding scope and not
  // the new copy's.
  addChildren(*object, j, file, pointer, scope);
  return object;
}

// Checks the placement against the templates now being built. If A places B and B places A,
// placing_ holds A and B when A is asked for again, and the search below finds it. The reference
// returned points into templates_.
const SourcedJson& SceneBuilder::templateNamed(const nlohmann::json& j, const std::string& file,
                                               const std::string& pointer) const {
  const std::string name = readString(j["template"], file, pointer + "/template");
  const auto found = templates_.find(name);
  if (found == templates_.end())
    throw SceneError(file, pointer + "/template",
                     "no template \"" + name + "\" in this scene or its includes");
  if (placing_.size() >= SceneLimits::kMaxPlacementDepth)
    throw SceneError(file, pointer + "/template",
                     "templates are placed inside each other deeper than " +
                         std::to_string(SceneLimits::kMaxPlacementDepth) + " levels");
  // Named at the placement that closes the loop, where the fix goes.
  if (std::find(placing_.begin(), placing_.end(), name) != placing_.end())
    throw SceneError(file, pointer + "/template",
                     "the template \"" + name + "\" places itself, directly or through others");
  return found->second;
}

// Serves plain objects and placements alike, so an absent key must leave the object as it is. Each
// key is tested with contains first, because reading a missing key from a const JSON object is
// undefined.
void SceneBuilder::setObjectKeys(GameObject& object, const nlohmann::json& j,
                                 const std::string& file, const std::string& pointer) const {
  if (j.contains("tag")) object.setTag(readString(j["tag"], file, pointer + "/tag"));
  if (j.contains("layer")) {
    const std::string layer = readString(j["layer"], file, pointer + "/layer");
    // Scene files name layers; the number stored on the object comes from the world's layer table,
    // so that must be filled before the build.
    const auto index = world_.layers().index(layer);
    if (!index) throw SceneError(file, pointer + "/layer", "unknown layer \"" + layer + "\"");
    object.setLayer(*index);
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean())
      throw SceneError(file, pointer + "/active", "expected true or false");
    object.SetActive(j["active"].get<bool>());
  }
  Transform& t = object.transform();
  if (j.contains("position"))
    t.setLocalPosition(readVec3(j["position"], file, pointer + "/position"));
  if (j.contains("rotation"))
    t.setLocalRotation(eulerDegrees(readVec3(j["rotation"], file, pointer + "/rotation")));
  if (j.contains("scale")) t.setLocalScale(readVec3(j["scale"], file, pointer + "/scale"));
}

void SceneBuilder::addChildren(GameObject& object, const nlohmann::json& j, const std::string& file,
                               const std::string& pointer, const CopyScope* scope) {
  if (!j.contains("children")) return;
  const nlohmann::json& children = j["children"];
  if (!children.is_array())
    throw SceneError(file, pointer + "/children", "\"children\" must be an array");
  for (std::size_t i = 0; i < children.size(); ++i)
    object.addChild(
        createObject(children[i], file, pointer + "/children/" + std::to_string(i), scope));
}

// Finds the target components at once but only queues the values, because a value may refer to an
// object that is not created yet. The copy's name and root must be set before the call.
void SceneBuilder::overrideFields(const CopyScope& copy, const nlohmann::json& fields,
                                  const std::string& file, const std::string& pointer) {
  if (!fields.is_object())
    throw SceneError(file, pointer, "\"fields\" maps \"Path#Type\" to an object of field values");
  for (const auto& [key, values] : fields.items()) {
    const std::string at = jsonPointerTo(pointer, key);
    Component& component = overriddenComponent(copy, key, file, at);
    // A "type" here would have no effect, since setFields skips that key, so it is refused openly.
    if (!values.is_object() || values.contains("type"))
      throw SceneError(file, at, "expected an object of field values (without \"type\")");
    // After the template's own values, so the placement's win.
    pending_.push_back({&component, &values, &file, at, &copy});
  }
}

// For "Door/Handle#Light" the '#' is at 11 and the slash at 4: "Door" must equal the copy's root
// name, "Handle" is looked up below the root, and "Light" selects the component there. Without a
// slash the root itself is meant.
Component& SceneBuilder::overriddenComponent(const CopyScope& copy, const std::string& key,
                                             const std::string& file,
                                             const std::string& pointer) const {
  const auto hash = key.find('#');
  if (hash == std::string::npos)
    throw SceneError(file, pointer, "a field override is named \"Path#Type\", got \"" + key + "\"");
  const std::string path = key.substr(0, hash);
  const auto slash = path.find('/');
  GameObject* object = nullptr;
  if (path.substr(0, slash) == copy.name)
    object = slash == std::string::npos ? copy.root : copy.root->findChild(path.substr(slash + 1));
  if (!object)
    throw SceneError(file, pointer,
                     "no object at \"" + path + "\" in the copy of \"" + copy.name + "\"");
  const std::string typeName = key.substr(hash + 1);
  const TypeInfo* type = registry_.find(typeName);
  if (!type) throw SceneError(file, pointer, "unknown component type \"" + typeName + "\"");
  Component* component = registry_.componentOn(*object, *type);
  if (!component) throw SceneError(file, pointer, "\"" + key + "\" refers to no component there");
  return *component;
}

// Creates the components in list order and leaves their fields for later.
void SceneBuilder::createComponents(GameObject& object, const nlohmann::json& list,
                                    const std::string& file, const std::string& pointer,
                                    const CopyScope* scope) {
  if (!list.is_array()) throw SceneError(file, pointer, "\"components\" must be an array");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& c = list[i];
    const std::string at = pointer + "/" + std::to_string(i);
    // Counts queue entries, which include the overrides of placements finished earlier. Checking
    // first means nothing is created for the entry that is refused.
    if (pending_.size() >= SceneLimits::kMaxComponents)
      throw SceneError(file, at,
                       "more than " + std::to_string(SceneLimits::kMaxComponents) + " components");
    if (!c.is_object() || !c.contains("type"))
      throw SceneError(file, at, "a component is an object with a \"type\"");
    const std::string typeName = readString(c["type"], file, at + "/type");
    const TypeInfo* type = registry_.find(typeName);
    if (!type) throw SceneError(file, at + "/type", "unknown component type \"" + typeName + "\"");
    Component* component = nullptr;
    // An object has its transform from the start, so an entry of this type sets fields on the
    // existing one and adds none.
    if (type->type == std::type_index(typeid(Transform)))
      component = &object.transform();
    else if (type->add)
      component = &type->add(object);
    else
      throw SceneError(file, at + "/type", "\"" + typeName + "\" cannot be added in a scene file");
    // Keeps the addresses of the JSON and of the file name, so file must refer to a string that
    // lives until setFields, never to a temporary.
    pending_.push_back({component, &c, &file, at, scope});
  }
}

// Works in queue order, which decides who wins: with a speed of 2 in the template and 5 in the
// placement, 2 is set first and 5 replaces it. An outer placement queues after the inner ones, so
// its values win over theirs.
void SceneBuilder::setFields(const std::vector<std::unique_ptr<GameObject>>& roots) {
  BuildContext context(registry_, roots, alsoSearch_, world_);
  for (const PendingComponent& p : pending_) {
    // References are resolved from where the value belongs, so the scope changes with each entry.
    context.enter(p.scope);
    const TypeInfo* type = registry_.typeOf(*p.component);
    for (const auto& [key, value] : p.json->items()) {
      if (key == "type") continue;
      const std::string at = jsonPointerTo(p.pointer, key);
      const FieldInfo* field = type->field(key);
      if (!field) throw SceneError(*p.file, at, type->name + " has no field \"" + key + "\"");
      try {
        field->set(*p.component, value, context);
      } catch (const FieldError& e) {
        throw SceneError(*p.file, at, e.what());
      }
    }
  }
  // The entries point into scopes_, so both are emptied together once no field is left to decode.
  pending_.clear();
  scopes_.clear();
}

}  // namespace hc
