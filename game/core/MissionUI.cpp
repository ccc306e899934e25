/*
 * Opens the briefing panel and fills in the objective of the stored level.
 */
#include "game/core/MissionUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Preferences.h"

namespace hc {

void MissionUI::Start() {
  Activate(panelMission);
  const std::int32_t level = Preferences::Instance(world()).Level();
  // A level outside the list is not clamped but leaves the text as it was. Testing for 1 first
  // keeps level 0 from becoming a huge index.
  if (level >= 1 && static_cast<std::size_t>(level) <= missions.size())
    SetText(txtMission, missions[static_cast<std::size_t>(level - 1)]);
}

void MissionUI::registerType(TypeRegistry& r) {
  r.add<MissionUI>("MissionUI")
      .field("txtMission", &MissionUI::txtMission)
      .field("panelMission", &MissionUI::panelMission)
      .field("missions", &MissionUI::missions)
      .method("btnCloseBriefing", &MissionUI::btnCloseBriefing)
      .method("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

}  // namespace hc
