#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Dialoges.h"
#include "game/core/TriggerReach.h"
#include "game/neighbour/DetectEnemy.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The trap and the bubble of scenes/traps.json on the real runtime and
// physics. Levels 5 and 6 use their own briefing scripts (whose first
// dialogue each test closes first); the reaches of levels 11, 15 and 17
// stand in for their scripts, which this scene does not have.
class TrapsTest : public GameplayFixture {
 protected:
  void TearDown() override {
    TriggerReach::level11Levelcomplete = nullptr;
    TriggerReach::level17CheckPoints = nullptr;
    TriggerReach::level15OpenDoorsMain = nullptr;
    GameplayFixture::TearDown();
  }

  void start(int level) {
    if (!game_) {
      makeGame();
      TriggerReach::level11Levelcomplete = [this] {
        return world().findPath("Goals/Levelcomplete11");
      };
      TriggerReach::level17CheckPoints = [this] { return world().findPath("Goals/CheckPoints17"); };
      TriggerReach::level15OpenDoorsMain = [this] { doorsOpened++; };
    }
    store().setInt("level", level);
    load(std::string(HC_NEIGHBOUR_FIXTURES) + "/traps.json");
    closeDialogue();  // the briefing scripts' dialogue 1
    world().log().clear();
    doorsOpened = 0;
  }
  GameObject& object(const std::string& path) { return *world().findPath(path); }
  NeighbourAi& ai() { return *NeighbourAi::instance; }
  DetectEnemy* trap(const std::string& path = "Trap") {
    GameObject* o = world().findPath(path);
    return o ? o->GetComponent<DetectEnemy>() : nullptr;
  }
  void put(const std::string& who, const glm::vec3& at) {
    object(who).transform().setPosition(at);
    frames(2);
  }
  void intoTrap(const std::string& who) { put(who, {0.0f, 0.9f, 0.0f}); }
  void away(const std::string& who) { put(who, {15.0f, 0.9f, -15.0f}); }
  std::string dialogueShown() {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += active("Talk/D" + std::to_string(i)) ? '1' : '0';
    return s;
  }
  void closeDialogue() {
    Dialoges::instance->Dialogesoff();
    frames(1);
  }

  int doorsOpened = 0;
};

TEST_F(TrapsTest, TheNeighbourWalkingInGetsTheReactionOfTheLevel) {
  struct Case {
    int level;
    bool touched;
    float reach;  // both chase distances; 10 is the scene's own
    bool fear, fleePoint;
    const char* shown;  // goal object activated, or ""
    const char* dialogues;
    int doors;
  };
  const Case cases[] = {
      {1, true, 2000, true, true, "", "0000", 0},
      {4, true, 2000, true, true, "", "0000", 0},
      {8, true, 2000, true, true, "", "0000", 0},
      {9, true, 2000, true, true, "", "0000", 0},
      {5, true, 2000, false, false, "Goals/Levelcomplete5", "0100", 0},
      {11, true, 2000, false, false, "Goals/Levelcomplete11", "0010", 0},
      {15, true, 20, true, false, "", "0000", 1},
      {17, true, 20, false, false, "Goals/CheckPoints17", "0000", 0},
      {2, false, 10, false, false, "", "0000", 0},
      {3, false, 10, false, false, "", "0000", 0},
      {7, false, 10, false, false, "", "0000", 0},
      {10, false, 10, false, false, "", "0000", 0},
      {12, false, 10, false, false, "", "0000", 0},
      {13, false, 10, false, false, "", "0000", 0},
      {14, false, 10, false, false, "", "0000", 0},
      {16, false, 10, false, false, "", "0000", 0},
      {18, false, 10, false, false, "", "0000", 0},
      {19, false, 10, false, false, "", "0000", 0},
      {21, false, 10, false, false, "", "0000", 0},
      {22, false, 10, false, false, "", "0000", 0},
      {23, false, 10, false, false, "", "0000", 0},
      {25, false, 10, false, false, "", "0000", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    start(c.level);
    intoTrap("Neighbour");
    EXPECT_GE(logCount("EnemyDetected"), 1u);
    EXPECT_EQ(ai().chase_Distance, c.reach);
    EXPECT_EQ(ai().current_Chase_Distance, c.reach);
    EXPECT_EQ(ai().isEnemyFeelFear, c.fear);
    EXPECT_EQ(active("Goals/FleePoint"), c.fleePoint);
    for (const char* goal :
         {"Goals/Levelcomplete5", "Goals/Levelcomplete11", "Goals/CheckPoints17"})
      EXPECT_EQ(active(goal), std::string(goal) == c.shown) << goal;
    EXPECT_EQ(dialogueShown(), c.dialogues);
    EXPECT_EQ(doorsOpened, c.doors);
    frames(1);  // a destroyed trap is gone at the end of its frame
    if (c.level == 17) {
      EXPECT_EQ(trap(), nullptr);
    } else {
      EXPECT_EQ(trap()->touchPlayer(), c.touched);
    }
    EXPECT_FALSE(flow().over());
  }
}

TEST_F(TrapsTest, AnythingElseLosesTheLevelUntilTheNeighbourHasBeenIn) {
  struct Case {
    int level;
    bool neighbourFirst;
    bool lost;
  };
  const Case cases[] =
      {
          {5, false, true}, {5, true, false},  {8, false, true},
          {8, true, false}, {1, false, false}, {4, false, false},
          {2, false, true}, {2, true, true},  // the neighbour's visit leaves no mark in level 2
      };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) +
                 (c.neighbourFirst ? ", neighbour first" : ""));
    start(c.level);
    if (c.neighbourFirst) {
      intoTrap("Neighbour");
      away("Neighbour");
      if (Dialoges::instance && dialogueShown() != "0000") closeDialogue();
    }
    intoTrap("Player");
    EXPECT_EQ(flow().over(), c.lost);
    EXPECT_EQ(logCount("Game Over Fun"), c.lost ? 1u : 0u);
  }
}

TEST_F(TrapsTest, TheHouseAroundATrapNeverEndsTheLevel) {
  // The trap reaches into the floor and the door leaf stands in it from the start.
  start(5);
  seconds(1);
  EXPECT_FALSE(flow().over());
  object("Trap").SetActive(false);
  frames(2);
  object("Trap").SetActive(true);  // switched on again over the floor
  seconds(1);
  EXPECT_FALSE(flow().over());
}

// The bubble flies with its body, so the house it runs into stops it: a miss
// loses the level. The player blowing it is never caught in it.
TEST_F(TrapsTest, ABubbleThatMissesLosesTheLevelOnTheHouse) {
  start(6);
  put("Player", object("Bubble").transform().position());
  EXPECT_FALSE(flow().over());
  away("Player");
  put("Bubble", {0.0f, 0.5f, -10.0f});  // down into the floor
  EXPECT_TRUE(flow().over());
  EXPECT_EQ(logCount("Game Over Fun"), 1u);
}

TEST_F(TrapsTest, LevelOneFrightensANeighbourThatStaysInside) {
  struct Case {
    int level;
    bool frightenedAgain;
  };
  for (const Case& c : {Case{1, true}, Case{4, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    start(c.level);
    intoTrap("Neighbour");
    Deactivate(ai().EnemyNewDestination);
    ai().isEnemyFeelFear = false;
    ai().setReach(10.0f);
    frames(2);  // still inside
    EXPECT_EQ(ai().isEnemyFeelFear, c.frightenedAgain);
    EXPECT_EQ(ai().chase_Distance, c.frightenedAgain ? 2000.0f : 10.0f);
    EXPECT_FALSE(active("Goals/FleePoint"));  // staying does not show it
  }
}

TEST_F(TrapsTest, LevelFiveShowsItsGoalAndDialogueAgainOnEveryEntry) {
  start(5);
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    intoTrap("Neighbour");
    EXPECT_TRUE(active("Goals/Levelcomplete5"));
    EXPECT_EQ(dialogueShown(), "0100");
    closeDialogue();
    away("Neighbour");
    Deactivate(Handle<GameObject>(world().findPath("Goals/Levelcomplete5")));
  }
}

// Level 6: caught, the neighbour rises with the bubble for 1.3 s at 0.5
// units/s, floats for 2 s, then drops and runs on with reach 100; dialogue 2
// opens once and the goal shows. Level 20 shows the fall and no goal.
TEST_F(TrapsTest, TheBubbleCatchesLiftsAndReleasesTheNeighbour) {
  struct Case {
    int level;
    bool goal;
  };
  for (const Case& c : {Case{6, true}, Case{20, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    start(c.level);
    GameObject& neighbour = object("Neighbour");
    GameObject& bubble = object("Bubble");
    const float startHeight = bubble.transform().position().y;
    put("Neighbour", bubble.transform().position());
    DetectEnemy& catcher = *trap("Bubble");
    ASSERT_TRUE(catcher.moveUpward());
    EXPECT_EQ(catcher.enemy().get(), &neighbour);
    EXPECT_EQ(neighbour.transform().parent(), &bubble.transform());
    EXPECT_FALSE(neighbour.GetComponent<NeighbourAi>()->enabled());
    EXPECT_FALSE(neighbour.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_TRUE(neighbour.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(neighbour.GetComponent<Rigidbody>()->useGravity());
    EXPECT_TRUE(bubble.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(bubble.GetComponent<SphereCollider>()->enabled());
    EXPECT_EQ(neighbour.GetComponent<Animator>()->GetBool("Falling"), c.level == 20);
    const float offset = neighbour.transform().position().y - bubble.transform().position().y;
    EXPECT_NEAR(offset, -0.3f, 1e-4f);  // at TransformEnemy

    seconds(1.3);
    EXPECT_FALSE(catcher.moveUpward());
    const float risen = bubble.transform().position().y - startHeight;
    EXPECT_NEAR(risen, 0.5f * 1.3f, 0.5f * 2.0f / 60.0f);
    seconds(1.9);
    EXPECT_NEAR(bubble.transform().position().y - startHeight, risen, 1e-5f);  // floats
    EXPECT_TRUE(bubble.GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(dialogueShown(), "0000");

    for (int frame = 0; frame < 10 && bubble.GetComponent<MeshRenderer>()->enabled(); ++frame)
      frames(1);  // to the frame of the release, before the neighbour's own steps run again
    EXPECT_FALSE(bubble.GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(active("Goals/MagicEura6"), c.goal);
    EXPECT_EQ(neighbour.GetComponent<NeighbourAi>()->chase_Distance, 100.0f);
    EXPECT_EQ(neighbour.GetComponent<NeighbourAi>()->current_Chase_Distance, 100.0f);
    EXPECT_FALSE(neighbour.GetComponent<Animator>()->GetBool("Falling"));
    EXPECT_TRUE(neighbour.GetComponent<Animator>()->GetBool("run"));
    EXPECT_TRUE(neighbour.GetComponent<NeighbourAi>()->enabled());
    EXPECT_TRUE(neighbour.GetComponent<NavMeshAgent>()->enabled());
    EXPECT_FALSE(neighbour.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(neighbour.GetComponent<Rigidbody>()->useGravity());
    EXPECT_EQ(dialogueShown(), "0100");
    EXPECT_EQ(catcher.dialogueOnce(), 0);
    EXPECT_EQ(neighbour.transform().parent(), &bubble.transform());  // stays its child
    const float heightAtRelease = neighbour.transform().position().y;
    closeDialogue();
    seconds(1);
    EXPECT_LT(neighbour.transform().position().y, heightAtRelease);  // it drops
    EXPECT_EQ(dialogueShown(), "0000");
    EXPECT_FALSE(flow().over());
  }
}

}  // namespace
}  // namespace hc::test
