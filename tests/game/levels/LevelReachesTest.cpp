#include <algorithm>
#include <functional>

#include "game/core/TriggerReach.h"
#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level18.h"
#include "game/levels/Level21.h"
#include "game/levels/Level22.h"
#include "game/player/InteractionReach.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

// What the shared triggers and the player's hands reach in the scripts of
// levels 16 to 25, on each level family's scene.
class LevelReachesTest : public LevelFixture {
 protected:
  std::size_t sounds() {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& l) {
      return l.rfind("play checkpoint on Chain/", 0) == 0;
    }));
  }
};

// The chain of scenes/chain.json walked to its end: it counts into the
// script of the level being played, and only some levels act on the count.
TEST_F(LevelReachesTest, EachCheckpointCountsIntoItsLevelsScript) {
  struct Case {
    int level;
    const char* family;
    std::function<std::int32_t()> num;  // empty: the level keeps no count
    bool sounds;
    float reach;  // the neighbour's after the fifth; 10 is the scene's own
  };
  const Case cases[] = {
      {16, "upper_rooms.json", [] { return Level16::instance->num; }, true, 3},
      {21, "upper_rooms.json", [] { return Level21::instance->num; }, true, 3},
      {22, "upper_rooms.json", [] { return Level22::instance->num; }, true, 3},
      {17, "handovers.json", [] { return Level17::instance->num; }, true, 10},
      {18, "hideout.json", [] { return Level18_CutScene1::instance->num; }, true, 10},
      {19, "hideout.json", {}, true, 10},
      {25, "handovers.json", {}, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadFamily(c.family);
    startLevel(c.level);
    audio_->clear();
    for (int marker = 1; marker <= 5; ++marker) walkInto("Chain/CP" + std::to_string(marker));
    EXPECT_TRUE(active("Chain/End"));
    if (c.num) {
      EXPECT_EQ(c.num(), 5);
    }
    EXPECT_EQ(sounds(), c.sounds ? 5u : 0u);
    EXPECT_EQ(neighbourAi().chase_Distance, c.reach);
  }
}

// The trap, the oil on the floor, the switch, the oil can, the powder and
// the lower door reach the objects that the level's script names.
TEST_F(LevelReachesTest, TheTriggersAndHandsReachWhatTheScriptsName) {
  struct Case {
    int level;
    const char* family;
    const std::function<GameObject*()>* reach;
    const char* object;
  };
  const Case cases[] = {
      {17, "handovers.json", &TriggerReach::level17CheckPoints, "Level17/CheckPoints"},
      {17, "handovers.json", &InteractionReach::level17FryPan, "Level17/FryPan"},
      {18, "hideout.json", &InteractionReach::level18MagicEuraForOil, "Level18/OilMarker"},
      {18, "hideout.json", &InteractionReach::level18PlayerHideMagicEura, "Level18/Hideout"},
      {19, "hideout.json", &InteractionReach::level19MagicEuraForPowder, "Level19/PowderMarker"},
      {23, "handovers.json", &InteractionReach::level23OffMeshLink, "Level23/Shortcut"},
      {23, "handovers.json", &InteractionReach::level23MagicEura, "Level23/MagicEura"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    loadFamily(c.family);
    startLevel(c.level);
    ASSERT_TRUE(*c.reach);
    EXPECT_EQ((*c.reach)(), world().findPath(c.object));
  }
}

}  // namespace
}  // namespace hc::test
