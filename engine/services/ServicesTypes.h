#pragma once

namespace hc {

class TypeRegistry;

// The engine services that scenes place as components (the camera shake,
// minimap icons).
void registerServicesTypes(TypeRegistry& r);

}  // namespace hc
