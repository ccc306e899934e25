#pragma once

namespace hc {
class TypeRegistry;
void registerRenderTypes(TypeRegistry& registry);
}  // namespace hc
