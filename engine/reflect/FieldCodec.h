/*
 * Converts component fields to and from scene JSON, with one FieldCodec specialization per field
 * type. TypeBuilder picks the specialization from the type of the member or getter being
 * registered; the primary template is only declared, so a field type without a codec stops the
 * build. Decoding writes through `out` and reports a value that doesn't fit by throwing, while
 * encoding returns the JSON. The vector codec calls the codec of its element type and hands the
 * DecodeContext on, which the reference codecs need to find objects by path.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/reflect/Binding.h"
#include "engine/reflect/FieldError.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"

namespace hc {

// A forward declaration is enough because the context is only passed by reference here;
// TypeRegistry.h defines it before including this header.
class DecodeContext;

// Names of an enumeration's values, in value order, for scene files:
//   template <> struct EnumNames<LightType> {
//     static constexpr std::array<const char*, 3> names{"directional", "point", "spot"};
//   };
template <class E>
struct EnumNames;

// How a field type is read from and written to scene JSON.
template <class T, class Enable = void>
struct FieldCodec;

std::string jsonKind(const nlohmann::json& j);  // "a number", "a string", ...
[[noreturn]] void throwWrongKind(const char* expected, const nlohmann::json& j);
// A JSON number that is a whole number, as a double (exact up to 2^53), or nothing.
std::optional<double> wholeNumber(const nlohmann::json& j);

template <>
struct FieldCodec<bool> {
  static void decode(const nlohmann::json& j, bool& out, const DecodeContext&);
  static nlohmann::json encode(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
  static void decode(const nlohmann::json& j, int& out, const DecodeContext&);
  static nlohmann::json encode(int v) { return v; }
};
template <>
struct FieldCodec<float> {
  static void decode(const nlohmann::json& j, float& out, const DecodeContext&);
  static nlohmann::json encode(float v) { return v; }
};
template <>
struct FieldCodec<std::string> {
  static void decode(const nlohmann::json& j, std::string& out, const DecodeContext&);
  static nlohmann::json encode(const std::string& v) { return v; }
};
template <>
struct FieldCodec<glm::vec2> {
  static void decode(const nlohmann::json& j, glm::vec2& out, const DecodeContext&);
  // Braces around numbers build a JSON array, so this gives [x, y]; a braced list turns into an
  // object only when its elements are pairs that start with a string.
  static nlohmann::json encode(const glm::vec2& v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<glm::vec3> {
  static void decode(const nlohmann::json& j, glm::vec3& out, const DecodeContext&);
  static nlohmann::json encode(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<glm::vec4> {
  static void decode(const nlohmann::json& j, glm::vec4& out, const DecodeContext&);
  static nlohmann::json encode(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};
// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
  static void decode(const nlohmann::json& j, glm::quat& out, const DecodeContext&);
  static nlohmann::json encode(const glm::quat& v);
};

// "Everything", or a list of layer names (or numbers): ["Default", "Player"].
template <>
struct FieldCodec<LayerMask> {
  static void decode(const nlohmann::json& j, LayerMask& out, const DecodeContext&);
  static nlohmann::json encode(const LayerMask& v);
};

// Covers each enum type that has an EnumNames specialization. A value is used directly as an index
// into the names, so the enumerators must run from 0 without gaps, in the order of the names.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void decode(const nlohmann::json& j, E& out, const DecodeContext&) {
    const auto& names = EnumNames<E>::names;
    // True for signed and unsigned integers but not for 2.0, which parses as a float and is
    // refused below as the wrong kind.
    if (j.is_number_integer()) {
      const double v = *wholeNumber(j);
      // The range is checked on the double, before the cast to int, so a huge number can't wrap
      // into a valid index. With three names 0, 1 and 2 pass, while -1 and 3 throw.
      if (v < 0 || v >= static_cast<double>(names.size())) throw FieldError("no value " + j.dump());
      out = static_cast<E>(static_cast<int>(v));
      return;
    }
    if (!j.is_string()) throwWrongKind("a name", j);
    const std::string s = j.get<std::string>();
    // The comparison is exact, case included; if a name were listed twice, the lower value would
    // win.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (s == names[i]) {
        out = static_cast<E>(i);
        return;
      }
    throw FieldError("\"" + s + "\" is not one of its names");
  }
  static nlohmann::json encode(E v) {
    const auto i = static_cast<std::size_t>(v);
    const auto& names = EnumNames<E>::names;
    // A value without a name is written as its number: with three names, 1 gives the second name
    // and 7 gives 7. A negative value becomes a very large index and so also takes the number
    // branch. Decoding refuses such numbers.
    return i < names.size() ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(i));
  }
};

// References: "@Path/To/Object" or "@Path/To/Object#Type"; null for none.
std::string_view referencePath(const nlohmann::json& j);  // validates the '@'
GameObject* decodeObjectReference(const nlohmann::json& j, const DecodeContext& ctx);
Component* decodeComponentReference(const nlohmann::json& j, const DecodeContext& ctx,
                                    const std::function<bool(const Component&)>& fits,
                                    std::type_index wanted);
nlohmann::json encodeReference(const Object* target);

template <>
struct FieldCodec<Handle<GameObject>> {
  static void decode(const nlohmann::json& j, Handle<GameObject>& out, const DecodeContext& ctx) {
    // A null reference clears the handle.
    out = decodeObjectReference(j, ctx);
  }
  static nlohmann::json encode(const Handle<GameObject>& h) { return encodeReference(h.get()); }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void decode(const nlohmann::json& j, Handle<T>& out, const DecodeContext& ctx) {
    // The predicate uses dynamic_cast, so a component of a class derived from T also fits. The
    // type index passes on T itself, since the function isn't a template and has no other way to
    // know it.
    Component* c = decodeComponentReference(
        j, ctx, [](const Component& x) { return dynamic_cast<const T*>(&x) != nullptr; },
        std::type_index(typeid(T)));
    // The downcast relies on the lookup returning only a component that passed the predicate, or
    // null, which stays null.
    out = static_cast<T*>(c);
  }
  static nlohmann::json encode(const Handle<T>& h) { return encodeReference(h.get()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void decode(const nlohmann::json& j, std::vector<T>& out, const DecodeContext& ctx) {
    if (!j.is_array()) throwWrongKind("an array", j);
    // Elements are decoded into a separate vector, so an error in one of them leaves `out` as it
    // was. T must be default constructible.
    std::vector<T> values(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::decode(j[i], values[i], ctx);
      } catch (const FieldError& e) {
        // Adds the index to the message; nested arrays build up a path such as "element 2: element
        // 0: ...".
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
    out = std::move(values);
  }
  static nlohmann::json encode(const std::vector<T>& v) {
    // Starts as an explicit array so that an empty vector is written as [] and not as null.
    nlohmann::json a = nlohmann::json::array();
    for (const T& x : v) a.push_back(FieldCodec<T>::encode(x));
    return a;
  }
};

// { "target": "@Path#Type", "method": "btn_Next", "arg": 3 }
template <>
struct FieldCodec<Binding> {
  static void decode(const nlohmann::json& j, Binding& out, const DecodeContext& ctx);
  static nlohmann::json encode(const Binding& b);
};

// { "target": "@Path#Type", "field": "TimeEnemyHit" }: a whole-number field
// that scenes may set.
template <>
struct FieldCodec<FieldBinding> {
  static void decode(const nlohmann::json& j, FieldBinding& out, const DecodeContext& ctx);
  static nlohmann::json encode(const FieldBinding& b);
};

}  // namespace hc
