/*
 * Starts levels 2 to 8 on the briefing.json scenes and checks that each script takes its slot,
 * opens the first dialogue and stops game time. Level 2 is then followed further: the tests close
 * the briefing, raise the checkpoint count by hand and watch the dialogues and the neighbour's
 * reach change at the fifth count.
 */
#include <functional>

#include "game/levels/Level2.h"
#include "game/levels/Level3.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level7.h"
#include "game/levels/Level8.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

class BriefingScriptsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("briefing.json");
  }
  NeighbourAi& neighbour() { return *NeighbourAi::instance; }
  // Checkpoints reached one a frame, as the chain reports them.
  void reachCheckpoints(int n) {
    // A frame runs after each step so the script meets every count in between, not one jump to n.
    for (int i = 0; i < n; ++i) {
      ++Level2_CutScene1::instance->num;
      frames(1);
    }
  }
};

// Reads the slot when called, so the table can be built before a level starts, and gives scripts
// of different types one pointer type.
template <class Script>
Component* slotOf() {
  return Script::instance.get();
}

TEST_F(BriefingScriptsTest, EachTakesItsSlotAndFreezesTheGameWithTheFirstDialogue) {
  const std::vector<std::pair<int, std::function<Component*()>>> levels = {
      {2, slotOf<Level2_CutScene1>},
      {3, slotOf<Level3_CutScene1>},
      {4, slotOf<Level4_CutScene1>},
      {5, slotOf<Level5_CutScene1>},
      {6, slotOf<Level6_CutScene1>},
      {7, slotOf<Level7_CutScene1>},
      {8, slotOf<Level8>}};
  for (const auto& [level, slot] : levels) {
    SCOPED_TRACE(level);
    loadFamily("briefing.json");
    startLevel(level);
    ASSERT_NE(slot(), nullptr);
    EXPECT_EQ(slot()->gameObject().path(), groupOf(level) + "/Script");
    EXPECT_EQ(dialogueShown(), "1000");
    EXPECT_EQ(world().time().timeScale(), 0.0f);
  }
}

TEST_F(BriefingScriptsTest, LevelTwoActsFromTheFifthCheckpointOn) {
  const struct {
    int checkpoints;
    const char* dialogues;
    float reach;
    std::int32_t onceFlag;
  } cases[] = {{4, "0000", 10.0f, 1}, {5, "0100", 3.0f, 0}};
  // Four counts leave the reach at 10 and the flag at 1; the fifth opens the second dialogue, cuts
  // the reach to 3 and drops the flag to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.checkpoints);
    loadFamily("briefing.json");
    startLevel(2);
    dialogues().Dialogesoff();
    reachCheckpoints(c.checkpoints);
    EXPECT_EQ(dialogueShown(), c.dialogues);
    EXPECT_EQ(neighbour().chase_Distance, c.reach);
    EXPECT_EQ(neighbour().current_Chase_Distance, c.reach);
    EXPECT_EQ(Level2_CutScene1::instance->onceFlag(), c.onceFlag);
  }
}

TEST_F(BriefingScriptsTest, LevelTwoHoldsTheReachOverOtherWritesAndSpeaksOnce) {
  startLevel(2);
  dialogues().Dialogesoff();
  reachCheckpoints(5);
  // Closes the dialogue the fifth count opened; otherwise the final 0000 could not show that
  // counts 6 to 8 open nothing.
  dialogues().Dialogesoff();
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    neighbour().chase_Distance = neighbour().current_Chase_Distance = 2000.0f;  // a trap's write
    reachCheckpoints(1);
    EXPECT_EQ(neighbour().chase_Distance, 3.0f);
    EXPECT_EQ(neighbour().current_Chase_Distance, 3.0f);
  }
  EXPECT_EQ(dialogueShown(), "0000");
}

}  // namespace
}  // namespace hc::test
