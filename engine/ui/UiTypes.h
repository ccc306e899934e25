#pragma once

namespace hc {
class TypeRegistry;
// The UI model's components, the shared UIElement base first.
void registerUiTypes(TypeRegistry& registry);
}  // namespace hc
