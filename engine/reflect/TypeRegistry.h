#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldError.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Transform.h"

namespace hc {

class TypeRegistry;

// What a field decoder may ask of the scene being built: objects by path
// ("A/B", no '@'), the registry for component type names, and the layer
// names of the world the scene is for.
class DecodeContext {
 public:
  virtual ~DecodeContext() = default;
  // Throws FieldError when nothing, or more than one object, is at the path.
  virtual GameObject& findObject(std::string_view path) const = 0;
  virtual const TypeRegistry& registry() const = 0;
  virtual const Layers& layers() const = 0;
};

// For values that may not name other objects (placements, test data):
// any reference is refused, and only the engine's own layers have names.
class NoReferences final : public DecodeContext {
 public:
  explicit NoReferences(const TypeRegistry& registry) : registry_(registry) {}
  GameObject& findObject(std::string_view path) const override {
    throw FieldError("no object can be referred to here (\"" + std::string(path) + "\")");
  }
  const TypeRegistry& registry() const override { return registry_; }
  const Layers& layers() const override {
    static const Layers engineOnly;
    return engineOnly;
  }

 private:
  const TypeRegistry& registry_;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, const DecodeContext&)> set;
  std::function<nlohmann::json(const Component&)> get;
};

// A method that scene bindings and scenarios may call.
struct MethodInfo {
  enum class Arg { None, Int, Bool };
  std::string name;
  Arg arg = Arg::None;
  std::function<void(Component&, int)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(GameObject&)> add;  // empty for types scenes cannot add
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* field(std::string_view fieldName) const;
  const MethodInfo* method(std::string_view methodName) const;
};

template <class T>
class TypeBuilder;

// Thrown when a type is registered a second time: two components under one
// scene name, or one class under two names, would make scene files ambiguous.
class RegistrationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Component types by name, with their fields and bindable methods. Each
// component registers itself (a static registerType next to its class), and
// each module lists its components in one function of this shape.
using TypeModule = void (*)(TypeRegistry&);

class TypeRegistry {
 public:
  // Throws RegistrationError when the name or the class is already registered.
  template <class T>
  TypeBuilder<T> add(std::string name);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* typeOf(const Component& component) const;  // most derived registered type
  template <class T>
  const TypeInfo* info() const {
    return find(std::type_index(typeid(T)));
  }
  // The first component on `object` that is of the named type.
  Component* componentOn(const GameObject& object, const TypeInfo& type) const;

 private:
  template <class T>
  friend class TypeBuilder;
  TypeInfo& insert(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace hc

#include "engine/reflect/FieldCodec.h"

namespace hc {

// Registration of one component type:
//   registry.add<AudioSource>("AudioSource")
//       .field("volume", &AudioSource::volume)
//       .method("Play", &AudioSource::Play);
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F, class C>
  TypeBuilder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(
        FieldInfo{name,
                  [member](Component& c, const nlohmann::json& j, const DecodeContext& ctx) {
                    FieldCodec<F>::decode(j, static_cast<T&>(c).*member, ctx);
                  },
                  [member](const Component& c) {
                    return FieldCodec<F>::encode(static_cast<const T&>(c).*member);
                  }});
    return *this;
  }

  template <class G, class C, class A, class S>
  TypeBuilder& property(const char* name, G (C::*getter)() const, void (S::*setter)(A)) {
    using Plain = std::remove_cvref_t<G>;
    info_.fields.push_back(
        FieldInfo{name,
                  [setter](Component& c, const nlohmann::json& j, const DecodeContext& ctx) {
                    Plain value{};
                    FieldCodec<Plain>::decode(j, value, ctx);
                    (static_cast<T&>(c).*setter)(value);
                  },
                  [getter](const Component& c) {
                    return FieldCodec<Plain>::encode((static_cast<const T&>(c).*getter)());
                  }});
    return *this;
  }

  // A value scenarios and tests may read but scene files cannot set.
  template <class G, class C>
  TypeBuilder& readOnly(const char* name, G (C::*getter)() const) {
    using Plain = std::remove_cvref_t<G>;
    info_.fields.push_back(FieldInfo{name,
                                     [](Component&, const nlohmann::json&, const DecodeContext&) {
                                       throw FieldError("this value is read-only");
                                     },
                                     [getter](const Component& c) {
                                       return FieldCodec<Plain>::encode(
                                           (static_cast<const T&>(c).*getter)());
                                     }});
    return *this;
  }

  template <class C>
  TypeBuilder& method(const char* name, void (C::*fn)()) {
    info_.methods.push_back(MethodInfo{name, MethodInfo::Arg::None,
                                       [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C>
  TypeBuilder& method(const char* name, void (C::*fn)(int)) {
    info_.methods.push_back(MethodInfo{name, MethodInfo::Arg::Int,
                                       [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }});
    return *this;
  }
  template <class C>
  TypeBuilder& method(const char* name, void (C::*fn)(bool)) {
    info_.methods.push_back(MethodInfo{name, MethodInfo::Arg::Bool, [fn](Component& c, int a) {
                                         (static_cast<T&>(c).*fn)(a != 0);
                                       }});
    return *this;
  }

  // Takes over the fields and methods of an already registered base type.
  template <class B>
  TypeBuilder& base(const TypeRegistry& registry) {
    static_assert(std::is_base_of_v<B, T>);
    if (const TypeInfo* b = registry.info<B>()) {
      info_.fields.insert(info_.fields.end(), b->fields.begin(), b->fields.end());
      info_.methods.insert(info_.methods.end(), b->methods.begin(), b->methods.end());
    }
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = std::type_index(typeid(T));
  if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<T, Transform>)
    info->add = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
  info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  return TypeBuilder<T>(insert(std::move(info)));
}

}  // namespace hc
