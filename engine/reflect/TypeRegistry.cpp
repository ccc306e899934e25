/*
 * Stores the registered component types and answers lookups by name, by class and by component.
 * The vector owns each TypeInfo, and both maps point into it.
 */
#include "engine/reflect/TypeRegistry.h"

namespace hc {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view methodName) const {
  for (const MethodInfo& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
  // Both checks come before any change, so a refused registration leaves the registry as it was.
  if (find(info->name))
    throw RegistrationError("component type \"" + info->name +
                            "\" is registered twice; each name may name one class");
  if (const TypeInfo* same = find(info->type))
    throw RegistrationError("component type \"" + info->name +
                            "\" is the class already registered as \"" + same->name + "\"");
  // Taken before the move below; the TypeInfo stays at its heap address when the vector grows.
  TypeInfo& ref = *info;
  byName_[ref.name] = &ref;
  byType_[ref.type] = &ref;
  types_.push_back(std::move(info));
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::typeOf(const Component& component) const {
  // Looks up the component's dynamic class exactly, so an unregistered subclass gives null even if
  // its base is registered.
  return find(std::type_index(typeid(component)));
}

Component* TypeRegistry::componentOn(const GameObject& object, const TypeInfo& type) const {
  // Unlike typeOf, isInstance also accepts subclasses.
  for (const auto& c : object.components())
    if (type.isInstance(*c)) return c.get();
  return nullptr;
}

}  // namespace hc
