#include "game/core/MissionUI.h"

#include "game/core/Preferences.h"

namespace hc {

void MissionUI::Start() {
  Activate(panelMission);
  const std::int32_t level = Preferences::Instance().Level();
  if (level >= 1 && static_cast<std::size_t>(level) <= missions.size())
    SetText(txtMission, missions[static_cast<std::size_t>(level - 1)]);
}

}  // namespace hc
