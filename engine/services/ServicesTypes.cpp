#include "engine/services/ServicesTypes.h"

#include "engine/services/CameraShake.h"

namespace hc {

void registerServicesTypes(TypeRegistry& r) {
  CameraShake::registerType(r);
}

}  // namespace hc
