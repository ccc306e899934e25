/*
 * Does its work inside the trigger callback, except for the removal, which a sequence carries out
 * after a delay. The level number from Preferences decides both whether the sound is needed and
 * which TriggerReach counter goes up.
 */
#include "game/core/CheckPoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/MinimapIcon.h"
#include "game/core/Preferences.h"
#include "game/core/TriggerReach.h"

namespace hc {

// Null means the level counts no checkpoints, as for level 3, which falls to the default case. The
// caller tests the pointer before adding.
std::int32_t* CheckPoint::counterOfLevel(std::int32_t level) const {
  switch (level) {
    case 2:
      return TriggerReach::get(TriggerReach::level2Num);
    case 10:
      return TriggerReach::get(TriggerReach::level10Num);
    case 16:
      return TriggerReach::get(TriggerReach::level16Num);
    case 17:
      return TriggerReach::get(TriggerReach::level17Num);
    case 18:
      return TriggerReach::get(TriggerReach::level18Num);
    case 21:
      return TriggerReach::get(TriggerReach::level21Num);
    case 22:
      return TriggerReach::get(TriggerReach::level22Num);
    default:
      return nullptr;
  }
}

// A checkpoint without its sound (outside level 25) or its next marker is a
// fault of the scene: the steps after the missing piece are left undone.
void CheckPoint::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  const std::int32_t level = Preferences::Instance(world()).Level();
  if (level != kSilentLevel) {
    auto* sound = GetComponent<AudioSource>();
    if (!sound) return;
    sound->Play();
  }
  if (!NextCheckPoint) return;
  Activate(NextCheckPoint);
  // Raises the counter itself, not the pointer: in level 10 a level10Num of 2 becomes 3.
  if (std::int32_t* num = counterOfLevel(level)) ++*num;
  StartSequence(OffObject());
}

Sequence CheckPoint::OffObject() {
  co_await Wait(kRemovalDelay);
  auto* icon = GetComponent<MinimapIcon>();
  // Looked up only after the wait; without an icon the sequence ends here and the object stays
  // active.
  if (!icon) co_return;
  icon->RemoveIcon();
  gameObject().SetActive(false);
}

void CheckPoint::registerType(TypeRegistry& r) {
  r.add<CheckPoint>("CheckPoint").field("NextCheckPoint", &CheckPoint::NextCheckPoint);
}

}  // namespace hc
