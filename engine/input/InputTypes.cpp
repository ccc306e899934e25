/*
 * Passes the registry on to the registerType of the input component.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/TouchControls.h"

namespace hc {

void registerInputTypes(TypeRegistry& r) {
  TouchControls::registerType(r);
}

}  // namespace hc
