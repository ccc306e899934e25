#include <algorithm>
#include <functional>

#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level18.h"
#include "game/levels/Level21.h"
#include "game/levels/Level22.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

// The checkpoint chain of scenes/chain.json, walked to its end on each level
// family's scene: it counts into the script of the level being played, and
// only some levels act on the count.
class CheckpointCountersTest : public LevelFixture {
 protected:
  std::size_t sounds() {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const auto& l) {
      return l.rfind("play checkpoint on Chain/", 0) == 0;
    }));
  }
};

TEST_F(CheckpointCountersTest, EachTouchCountsIntoItsLevelsScript) {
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

}  // namespace
}  // namespace hc::test
