/*
 * Converts between JSON and component fields, and runs the bindings decoded that way. Each decode
 * checks the JSON's kind and range first and throws FieldError with a readable reason. References
 * are "@Path" or "@Path#Type" strings, resolved through the DecodeContext to objects and
 * components; bindings build on them by also looking up a method or field in the type's registered
 * members. A decoded binding holds a handle to its target, so invoke() and add() can check that it
 * still exists each time they run.
 */
#include "engine/reflect/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"

namespace hc {

std::string jsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

void throwWrongKind(const char* expected, const nlohmann::json& j) {
  throw FieldError(std::string("expected ") + expected + ", got " + jsonKind(j));
}

// Judged by value, not by how it is written: 3.0 passes and 3.5 gives nothing, as does anything
// that is no number. The range is left to the caller.
std::optional<double> wholeNumber(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double v = j.get<double>();
  if (std::floor(v) != v) return std::nullopt;
  return v;
}

void FieldCodec<bool>::decode(const nlohmann::json& j, bool& out, const DecodeContext&) {
  // Only numbers written as integers count here, so 1 is true but 1.0 is refused, unlike in an int
  // field.
  const auto v = j.is_number_integer() ? wholeNumber(j) : std::nullopt;
  if (j.is_boolean()) {
    out = j.get<bool>();
  } else if (v && (*v == 0 || *v == 1)) {
    out = *v == 1;  // scenarios and bindings write booleans as 0 or 1
  } else {
    throwWrongKind("true or false", j);
  }
}

void FieldCodec<int>::decode(const nlohmann::json& j, int& out, const DecodeContext&) {
  const auto v = wholeNumber(j);
  if (!v) throwWrongKind("a whole number", j);
  using Limits = std::numeric_limits<int>;
  // Compared as doubles, which hold both limits of an int exactly, and before the cast, which
  // would be undefined for a value out of range.
  if (*v < Limits::min() || *v > Limits::max())
    throw FieldError(j.dump() + " is outside the range of a whole number (" +
                     std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")");
  out = static_cast<int>(*v);
}

namespace {
// Past the range of a float a value would silently become infinite.
float toFloat(const nlohmann::json& j) {
  const double v = j.get<double>();
  // A double can hold 1e39 but a float cannot, so the test is made before narrowing.
  if (std::abs(v) > std::numeric_limits<float>::max())
    throw FieldError(j.dump() + " is outside the range of a float (about 3.4e38)");
  return static_cast<float>(v);
}
}  // namespace

void FieldCodec<float>::decode(const nlohmann::json& j, float& out, const DecodeContext&) {
  if (!j.is_number()) throwWrongKind("a number", j);
  out = toFloat(j);
}

void FieldCodec<std::string>::decode(const nlohmann::json& j, std::string& out,
                                     const DecodeContext&) {
  if (!j.is_string()) throwWrongKind("a string", j);
  out = j.get<std::string>();
}

namespace {
// N picks the expected shape from the list, so it must be 2, 3 or 4, and `out` must have room for
// N floats. The callers pass the first component of a glm vector, whose components lie one after
// another.
template <int N>
void decodeNumbers(const nlohmann::json& j, float* out) {
  static const char* kExpected[] = {"", "", "[x, y]", "[x, y, z]", "[r, g, b, a]"};
  if (!j.is_array() || j.size() != N) throwWrongKind(kExpected[N], j);
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) throwWrongKind(kExpected[N], j);
    out[i] = toFloat(j[i]);
  }
}
}  // namespace

void FieldCodec<glm::vec2>::decode(const nlohmann::json& j, glm::vec2& out, const DecodeContext&) {
  decodeNumbers<2>(j, &out.x);
}
void FieldCodec<glm::vec3>::decode(const nlohmann::json& j, glm::vec3& out, const DecodeContext&) {
  decodeNumbers<3>(j, &out.x);
}
void FieldCodec<glm::vec4>::decode(const nlohmann::json& j, glm::vec4& out, const DecodeContext&) {
  decodeNumbers<4>(j, &out.x);
}
void FieldCodec<glm::quat>::decode(const nlohmann::json& j, glm::quat& out, const DecodeContext&) {
  // Rotations are written as three angles in degrees, not as four quaternion parts, and encode()
  // turns them back the same way.
  glm::vec3 degrees;
  decodeNumbers<3>(j, &degrees.x);
  out = eulerDegrees(degrees);
}
nlohmann::json FieldCodec<glm::quat>::encode(const glm::quat& v) {
  return FieldCodec<glm::vec3>::encode(toEulerDegrees(v));
}

namespace {
constexpr const char* kEveryLayer = "Everything";

// A layer may be given by number, from 0 to Layers::kCount - 1, or by a name that these layers
// know. Both failures name the layer asked for.
int decodeLayer(const nlohmann::json& j, const Layers& layers) {
  if (j.is_number_integer()) {
    const int layer = j.get<int>();
    if (layer < 0 || layer >= Layers::kCount) throw FieldError("no layer " + std::to_string(layer));
    return layer;
  }
  if (!j.is_string()) throwWrongKind("a layer name", j);
  const std::optional<int> layer = layers.index(j.get<std::string>());
  if (!layer) throw FieldError("no layer \"" + j.get<std::string>() + "\"");
  return *layer;
}
}  // namespace

void FieldCodec<LayerMask>::decode(const nlohmann::json& j, LayerMask& out,
                                   const DecodeContext& ctx) {
  if (j.is_string() && j.get<std::string>() == kEveryLayer) {
    // All bits are set, including those of layers without a name; encode() writes this exact value
    // as the same word.
    out.bits = ~0u;
    return;
  }
  if (!j.is_array()) throwWrongKind("\"Everything\" or an array of layer names", j);
  // Gathered aside, so a bad element leaves `out` untouched. An empty array is valid and gives a
  // mask of no layers.
  LayerMask mask{0u};
  for (std::size_t i = 0; i < j.size(); ++i) {
    try {
      mask.bits |= Layers::mask(decodeLayer(j[i], ctx.layers()));
    } catch (const FieldError& e) {
      // Adds the place in the array, counted from 0: a bad third entry reads "element 2: no layer
      // ...".
      throw FieldError("element " + std::to_string(i) + ": " + e.what());
    }
  }
  out = mask;
}

// Without a world at hand the game's layers are written by number, which
// reads back the same.
nlohmann::json FieldCodec<LayerMask>::encode(const LayerMask& v) {
  static const Layers engineOnly;
  if (v.bits == ~0u) return kEveryLayer;
  nlohmann::json names = nlohmann::json::array();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (!v.contains(layer)) continue;
    const std::string& name = engineOnly.name(layer);
    names.push_back(name.empty() ? nlohmann::json(layer) : nlohmann::json(name));
  }
  return names;
}

// The view returned points into the string inside `j`, so it must not outlive that JSON value.
// Only the '@' is removed; a "#Type" part is left for the caller to split off.
std::string_view referencePath(const nlohmann::json& j) {
  if (!j.is_string()) throwWrongKind("a reference \"@Path\"", j);
  const std::string& s = j.get_ref<const std::string&>();
  if (s.empty() || s[0] != '@') throw FieldError("a reference starts with '@', got \"" + s + "\"");
  return std::string_view(s).substr(1);
}

GameObject* decodeObjectReference(const nlohmann::json& j, const DecodeContext& ctx) {
  if (j.is_null()) return nullptr;
  std::string_view path = referencePath(j);
  // An object field needs no component type, so "@Door#Light" refers to the object at "Door" and
  // the rest is ignored.
  if (const auto hash = path.find('#'); hash != std::string_view::npos) path = path.substr(0, hash);
  return &ctx.findObject(path);
}

// Null clears the reference. With "#Type" the named component is taken and then tested; without it
// the first component on the object that passes `fits` wins, so component order matters. `wanted`
// serves only to name the expected type in the error.
Component* decodeComponentReference(const nlohmann::json& j, const DecodeContext& ctx,
                                    const std::function<bool(const Component&)>& fits,
                                    std::type_index wanted) {
  if (j.is_null()) return nullptr;
  const std::string_view ref = referencePath(j);
  const auto hash = ref.find('#');
  // Without a '#', `hash` is npos and substr() takes the whole reference as the path.
  GameObject& object = ctx.findObject(ref.substr(0, hash));
  const TypeRegistry& registry = ctx.registry();
  Component* found = nullptr;
  if (hash != std::string_view::npos) {
    const std::string typeName(ref.substr(hash + 1));
    const TypeInfo* type = registry.find(typeName);
    if (!type) throw FieldError("unknown component type \"" + typeName + "\" in reference");
    found = registry.componentOn(object, *type);
  } else {
    for (const auto& c : object.components())
      if (fits(*c)) {
        found = c.get();
        break;
      }
  }
  if (!found) throw FieldError("\"" + std::string(ref) + "\" refers to no component there");
  // Only a component chosen by "#Type" can fail here, since the search above has already applied
  // the test.
  if (!fits(*found)) {
    const TypeInfo* actual = registry.typeOf(*found);
    const TypeInfo* expected = registry.find(wanted);
    throw FieldError("\"" + std::string(ref) + "\" is " + (actual ? actual->name : "a component") +
                     ", not " + (expected ? expected->name : "the type this field holds"));
  }
  return found;
}

// A component is written as the path of its object. Null, or an Object that is neither kind,
// becomes JSON null.
nlohmann::json encodeReference(const Object* target) {
  if (!target) return nullptr;
  if (const auto* o = dynamic_cast<const GameObject*>(target)) return "@" + o->path();
  if (const auto* c = dynamic_cast<const Component*>(target)) return "@" + c->gameObject().path();
  return nullptr;
}

namespace {

// The shape shared by method and field bindings: an object with `target`
// and the key naming what is bound (`method`, `field`), and maybe `arg`.
std::string bindingName(const nlohmann::json& j, const char* key, bool takesArg) {
  const std::string shape = std::string("a binding {\"target\", \"") + key + "\"}";
  if (!j.is_object()) throwWrongKind(shape.c_str(), j);
  // Unknown keys are refused rather than ignored, so a misspelt "arg" is reported. A field binding
  // refuses "arg" itself, as it takes none.
  for (const auto& [k, value] : j.items())
    if (k != "target" && k != key && !(takesArg && k == "arg"))
      throw FieldError("unknown key \"" + k + "\" in a binding");
  // Checks that "target" is present but not its form; referencePath() does that later. The bound
  // name must be a string.
  if (!j.contains("target") || !j.contains(key) || !j[key].is_string())
    throw FieldError(std::string("a binding needs \"target\" and \"") + key + "\"");
  return j[key].get<std::string>();
}

// The component a binding names: the one of `#Type`, else the first on the
// object whose type has the bound member (`has` finds it in a type).
template <class Member>
std::pair<Component*, const Member*> bindingTarget(
    const nlohmann::json& target, const DecodeContext& ctx,
    const std::function<const Member*(const TypeInfo&)>& has, const std::string& what) {
  const std::string_view ref = referencePath(target);
  const auto hash = ref.find('#');
  GameObject& object = ctx.findObject(ref.substr(0, hash));
  const TypeRegistry& registry = ctx.registry();
  // A named type settles the component, and a missing member is then an error even if another
  // component on the object has it.
  if (hash != std::string_view::npos) {
    const std::string typeName(ref.substr(hash + 1));
    const TypeInfo* type = registry.find(typeName);
    if (!type) throw FieldError("unknown component type \"" + typeName + "\" in binding");
    Component* c = registry.componentOn(object, *type);
    if (!c) throw FieldError("\"" + std::string(ref) + "\" refers to no component there");
    const Member* member = has(*type);
    if (!member) throw FieldError(typeName + " has no " + what);
    return {c, member};
  }
  // Components are tried in the object's order. One whose type is not registered is passed over,
  // since its members cannot be looked up.
  for (const auto& c : object.components())
    if (const TypeInfo* type = registry.typeOf(*c))
      if (const Member* member = has(*type)) return {c.get(), member};
  throw FieldError("no component on \"" + std::string(ref) + "\" has a " + what);
}

}  // namespace

void FieldCodec<Binding>::decode(const nlohmann::json& j, Binding& out, const DecodeContext& ctx) {
  const std::string method = bindingName(j, "method", true);
  Binding b;
  // The name must match a method registered on the component's type; tie() fills the handle and
  // the method together.
  std::tie(b.target, b.method) = bindingTarget<MethodInfo>(
      j["target"], ctx, [&](const TypeInfo& t) { return t.method(method); },
      "bindable method \"" + method + "\"");
  if (j.contains("arg")) {
    // Giving an argument to a method without one is refused, while leaving it out for a method
    // that takes one keeps the default 0.
    if (b.method->arg == MethodInfo::Arg::None)
      throw FieldError("\"" + method + "\" takes no argument");
    FieldCodec<int>::decode(j["arg"], b.arg, ctx);
  }
  out = b;
}

nlohmann::json FieldCodec<Binding>::encode(const Binding& b) {
  nlohmann::json j = {{"target", encodeReference(b.target.get())},
                      {"method", b.method ? b.method->name : ""}};
  // Written only when the method takes one; decode() would refuse it otherwise.
  if (b.method && b.method->arg != MethodInfo::Arg::None) j["arg"] = b.arg;
  return j;
}

void Binding::invoke() const {
  // A binding left at its defaults has no method, so it does nothing, just as one whose target is
  // gone.
  if (Component* c = target.get(); c && method) method->invoke(*c, arg);
}

void FieldCodec<FieldBinding>::decode(const nlohmann::json& j, FieldBinding& out,
                                      const DecodeContext& ctx) {
  const std::string name = bindingName(j, "field", false);
  FieldBinding b;
  Component* target = nullptr;
  std::tie(target, b.field) = bindingTarget<FieldInfo>(
      j["target"], ctx, [&](const TypeInfo& t) { return t.field(name); }, "field \"" + name + "\"");
  // The field's current value shows its kind: a float field reads as a floating-point number and
  // is refused here, when the scene is loaded, instead of at the first add().
  if (!b.field->get(*target).is_number_integer())
    throw FieldError("\"" + name + "\" is not a whole number");
  b.field->set(*target, b.field->get(*target), ctx);  // refuses a read-only value
  // The plain pointer served the checks above; the binding keeps a handle, because the target may
  // be destroyed before add() runs.
  b.target = target;
  b.registry = &ctx.registry();
  out = b;
}

nlohmann::json FieldCodec<FieldBinding>::encode(const FieldBinding& b) {
  return {{"target", encodeReference(b.target.get())}, {"field", b.field ? b.field->name : ""}};
}

void FieldBinding::add(int amount) const {
  Component* c = target.get();
  if (!c || !field || !registry) return;
  // Summed in 64 bits so that the int does not overflow: 2147483647 + 1 becomes 2147483648, which
  // the int codec refuses as out of range, and the counter stays at 2147483647.
  const std::int64_t sum = field->get(*c).get<std::int64_t>() + amount;
  try {
    field->set(*c, sum, NoReferences(*registry));
  } catch (const FieldError&) {  // beyond the field's range: it stays as it is
  }
}

}  // namespace hc
