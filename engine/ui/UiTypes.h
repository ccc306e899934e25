#pragma once

namespace hc {
class TypeRegistry;
void registerUiTypes(TypeRegistry& registry);
}  // namespace hc
