#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void registerAnimationTypes(TypeRegistry& registry) {
  registry.add<Animator>("Animator")
      .field("bools", &Animator::bools)
      .field("triggers", &Animator::triggers)
      .field("floats", &Animator::floats)
      .field("states", &Animator::states)
      .field("defaultState", &Animator::defaultState)
      .field("transitions", &Animator::transitions);
}

}  // namespace hc
