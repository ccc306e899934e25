#pragma once

namespace hc {
class TypeRegistry;
// Front-end components: menus, level selection, loading and start-up screens,
// scene utilities.
void registerFrontendTypes(TypeRegistry& registry);
}  // namespace hc
