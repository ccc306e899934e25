#pragma once

namespace hc {

class TypeRegistry;

// The level scripts and the levels' own trigger components, a type a line.
void registerLevelsTypes(TypeRegistry& r);

}  // namespace hc
