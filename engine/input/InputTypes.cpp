#include "engine/input/InputTypes.h"

#include "engine/input/TouchControls.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerInputTypes(TypeRegistry& registry) {
  registry.add<TouchControls>("TouchControls");
}

}  // namespace hc
