#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerNavigationTypes(TypeRegistry& registry) {
  registry.add<NavMeshAgent>("NavMeshAgent")
      .field("speed", &NavMeshAgent::speed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("isStopped", &NavMeshAgent::isStopped)
      .method("Stop", &NavMeshAgent::Stop)
      .method("Resume", &NavMeshAgent::Resume)
      .method("setEnabled", &NavMeshAgent::setEnabled);
  registry.add<OffMeshLink>("OffMeshLink")
      .field("start", &OffMeshLink::start)
      .field("end", &OffMeshLink::end)
      .field("bidirectional", &OffMeshLink::bidirectional);
}

}  // namespace hc
