#pragma once

#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace hc {

class TypeRegistry;

// The mission briefing: open at the start of every level with the level's
// objective; it does not freeze the game.
class MissionUI : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Text> txtMission;
  Handle<GameObject> panelMission;
  std::vector<std::string> missions;  // element N-1 for level N

  void Start() override;
  void btnCloseBriefing() { Deactivate(panelMission); }
  void btnOpenBriefing() { Activate(panelMission); }
};

}  // namespace hc
