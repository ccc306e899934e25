#include "app/Game.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/BindingTypes.h"
#include "engine/reflect/RuntimeTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/services/ServicesTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/core/CoreTypes.h"
#include "game/frontend/FrontendTypes.h"
#include "game/levels/LevelsTypes.h"
#include "game/neighbour/NeighbourTypes.h"
#include "game/player/PlayerTypes.h"

namespace hc {

const std::vector<TypeModule>& gameModules() {
  static const std::vector<TypeModule> modules = {
      registerRuntimeTypes,     // Transform
      registerBindingTypes,     // trigger and contact bindings, object switches
      registerUiTypes,          // panels, texts, buttons, input fields
      registerInputTypes,       // the touch-control layer
      registerAnimationTypes,   // Animator
      registerAudioTypes,       // AudioSource
      registerPhysicsTypes,     // colliders, bodies, the capsule mover
      registerParticleTypes,    // particle systems
      registerNavigationTypes,  // agents, off-mesh links
      registerRenderTypes,      // meshes, cameras, lights
      registerServicesTypes,    // the camera shake, minimap icons
      registerCoreTypes,        // game flow and progress
      registerFrontendTypes,    // menus, level selection, loading, start-up screen
      registerPlayerTypes,      // the first-person player
      registerNeighbourTypes,   // the neighbour and the follower
      registerLevelsTypes,      // level scripts
  };
  return modules;
}

}  // namespace hc
