#include "app/Game.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/RuntimeTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/CoreTypes.h"
#include "game/neighbour/NeighbourTypes.h"
#include "game/player/PlayerTypes.h"

namespace hc {

const std::vector<TypeModule>& gameModules() {
  static const std::vector<TypeModule> modules = {
      registerRuntimeTypes, registerUiTypes,      registerInputTypes,      registerAnimationTypes,
      registerAudioTypes,   registerPhysicsTypes, registerNavigationTypes, registerRenderTypes,
      registerCoreTypes,    registerPlayerTypes,  registerNeighbourTypes,
  };
  return modules;
}

}  // namespace hc
