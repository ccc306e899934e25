/*
 * Drives the neighbour through patrol, chase, fear and the catch in the sandbox game. Some tests
 * call Patrolll, Chasee or Update directly, to see one decision without a frame moving anyone; the
 * others let frames run and look at the outcome. chase_Distance is the reach he measures against,
 * and current_Chase_Distance is the value it falls back to when a chase ends, so tests that need a
 * lasting reach set both.
 */
#include "game/neighbour/NeighbourAi.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/core/GameManager.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

class NeighbourAiTest : public SandboxGame {
 protected:
  // Usable only once instance is set, which the first test checks has already happened when a test
  // body begins.
  NeighbourAi& ai() { return *NeighbourAi::instance; }
  NavMeshAgent& agent() { return component<NavMeshAgent>("Neighbour"); }
  Animator& anim() { return component<Animator>("Neighbour"); }
  GameObject& player() { return object("Player"); }

  // The neighbour at `at` and the player `distance` further along +z, both
  // exactly representable so the measured distance is exact.
  void place(glm::vec3 at, float distance) {
    object("Neighbour").transform().setPosition(at);
    player().transform().setPosition(at + glm::vec3(0.0f, 0.0f, distance));
  }
};

TEST_F(NeighbourAiTest, FirstFrameRegistersAndPicksAPatrolDestinationAtOnce) {
  EXPECT_EQ(NeighbourAi::instance.get(), object("Neighbour").GetComponent<NeighbourAi>());
  EXPECT_EQ(ai().enemyState, NeighbourAii::PATROL);
  EXPECT_EQ(ai().patrolTimer(), 0.0f);  // the full timer ran out on the first frame
  EXPECT_EQ(ai().current_Chase_Distance, ai().chase_Distance);
  EXPECT_FALSE(object("Shortcuts").activeSelf());
  const glm::vec3 destination = agent().destination();
  // Far enough from where he stands that a destination left at his own position would not pass.
  EXPECT_GT(glm::distance(destination, object("Neighbour").transform().position()), 0.5f);
  // A walkable point must lie within 5 centimetres, so the destination is on the navigation mesh
  // and can be reached.
  EXPECT_TRUE(world().service<NavigationSystem>()->nearestPoint(destination, 0.05f));
  seconds(1);
  EXPECT_NE(agent().velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(anim().GetBool("walk"));
}

// The limit itself counts as within reach in both states. The last row also shows a raised reach
// being dropped: the player is at 21, beyond 20, so he returns to patrol and chase_Distance goes
// from 20 back to the 5 held in current_Chase_Distance.
TEST_F(NeighbourAiTest, ChaseStartsAtTheChaseDistanceAndEndsOnlyBeyondIt) {
  struct Case {
    const char* name;
    NeighbourAii from;
    float distance, chaseDistance;
    NeighbourAii to;
    float chaseDistanceAfter;
  };
  const Case cases[] = {
      {"patrol, exactly at it", NeighbourAii::PATROL, 5.0f, 5.0f, NeighbourAii::CHASE, 5.0f},
      {"patrol, just beyond", NeighbourAii::PATROL, 5.01f, 5.0f, NeighbourAii::PATROL, 5.0f},
      {"chase, exactly at it", NeighbourAii::CHASE, 5.0f, 5.0f, NeighbourAii::CHASE, 5.0f},
      {"chase, just beyond", NeighbourAii::CHASE, 5.01f, 5.0f, NeighbourAii::PATROL, 5.0f},
      {"raised chase, within", NeighbourAii::CHASE, 10.0f, 20.0f, NeighbourAii::CHASE, 20.0f},
      {"raised chase, beyond", NeighbourAii::CHASE, 21.0f, 20.0f, NeighbourAii::PATROL, 5.0f},
  };
  AudioSource& sting = component<AudioSource>("Neighbour");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Silenced first, so that a sound heard after the call was started by that call. Only the
    // first row is a new sighting; a second one would fall within the sting's rest, as no time
    // passes between rows.
    sting.Stop();
    ai().current_Chase_Distance = 5.0f;
    ai().chase_Distance = c.chaseDistance;
    ai().enemyState = c.from;
    place({2.0f, 0.0f, -20.0f}, c.distance);
    // Calls the step of the state directly, so neither of them can move between being placed and
    // being measured.
    if (c.from == NeighbourAii::PATROL)
      ai().Patrolll();
    else
      ai().Chasee();
    EXPECT_EQ(ai().enemyState, c.to);
    EXPECT_EQ(ai().chase_Distance, c.chaseDistanceAfter);
    // The sting sounds when he first sees the player, not on every chasing frame.
    EXPECT_EQ(sting.isPlaying(), c.from == NeighbourAii::PATROL && c.to == NeighbourAii::CHASE);
    if (c.from == NeighbourAii::CHASE && c.to == NeighbourAii::PATROL) {
      // The timer is full again, as it is before the first frame, where it makes him pick a
      // destination at once.
      EXPECT_EQ(ai().patrolTimer(), ai().patrol_for_this_time);
    }
  }
}

// Back and forth across the edge of his reach, the sting sounds once, and
// again only after a rest.
TEST_F(NeighbourAiTest, TheAlertStingRestsBetweenSightings) {
  AudioSource& sting = component<AudioSource>("Neighbour");
  ai().chase_Distance = ai().current_Chase_Distance = 5.0f;
  const auto sight = [&](float distance) {
    sting.Stop();
    // Forced back to patrol each time, so every call is a new sighting and only the rest can keep
    // the sting silent.
    ai().enemyState = NeighbourAii::PATROL;
    place({2.0f, 0.0f, -20.0f}, distance);
    ai().Patrolll();
    return sting.isPlaying();
  };
  EXPECT_TRUE(sight(5.0f));
  seconds(1);
  EXPECT_FALSE(sight(5.0f)) << "seen again a second later";
  seconds(NeighbourAi::kAlertRest);
  EXPECT_TRUE(sight(5.0f)) << "seen again after the rest";
}

TEST_F(NeighbourAiTest, AtTheLargestChaseDistanceItNeverPatrolsAgain) {
  ai().chase_Distance = ai().current_Chase_Distance = 2000.0f;
  player().transform().setPosition({-6.0f, 0.02f, -4.75f + 2.0f});
  for (int frame = 0; frame < 1200; ++frame) {
    frames(1);
    // Checked on each frame, because a single frame of patrol between two chases would not show at
    // the end.
    ASSERT_EQ(ai().enemyState, NeighbourAii::CHASE) << "frame " << frame;
  }
}

TEST_F(NeighbourAiTest, FrightenedItHeadsForTheFleePointEveryFrame) {
  ai().isEnemyFeelFear = true;
  ai().enemyState = NeighbourAii::CHASE;
  ai().chase_Distance = ai().current_Chase_Distance = 2.0f;
  const glm::vec3 flee = object("FleePoint").transform().position();
  for (int frame = 0; frame < 3; ++frame) {
    // He is back in PATROL whenever a frame ends, so the log line is the only sign that he passed
    // through CHASE.
    const std::size_t chases = logCount("AgainChasing");
    frames(1);
    EXPECT_EQ(logCount("AgainChasing"), chases + 1);  // into CHASE and back within the frame
    EXPECT_EQ(ai().enemyState, NeighbourAii::PATROL);
    EXPECT_NEAR(glm::distance(agent().destination(), flee), 0.0f, 0.2f);
  }
}

TEST_F(NeighbourAiTest, AttackCameraFiresTheAttackOfTheLevel) {
  struct Case {
    int level;
    const char* trigger;  // null: none
  };
  // Levels 10 and 11 have attacks of their own and the other levels tried from 1 to 25 share the
  // plain one. 0 and 26 lie just outside and fire nothing.
  const Case cases[] = {{14, "Attack"}, {10, "Attack1"}, {11, "Attack2"}, {1, "Attack"},
                        {25, "Attack"}, {26, nullptr},   {0, nullptr}};
  object("Neighbour/AttackCamera").SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Clears what the row before has set, which would otherwise be taken for this row's attack.
    for (const char* t : {"Attack", "Attack1", "Attack2"}) anim().ResetTrigger(t);
    game_->store().setInt("level", c.level);
    // A bare Update and not a whole frame, so the animator gets no turn to use up the trigger
    // before it is read.
    ai().Update();
    // All three are checked, so a second trigger fired along with the right one fails too. With a
    // null trigger the comparison stops before a string is made from it, and none may be set.
    for (const char* t : {"Attack", "Attack1", "Attack2"})
      EXPECT_EQ(anim().GetTrigger(t), c.trigger && std::string(t) == c.trigger) << t;
  }
}

TEST_F(NeighbourAiTest, CatchSwitchesToTheAttackCameraAndLosesTheLevelFiveSecondsLater) {
  const glm::vec3 at = object("Neighbour").transform().position();
  // Put 0.6 metres beside him, close enough to be caught within the next three frames.
  player().transform().setPosition(at + glm::vec3(0.6f, 0.02f, 0.0f));
  frames(3);
  ASSERT_GT(logCount("PlayerDetected"), 0u);
  EXPECT_FALSE(player().activeSelf());
  EXPECT_TRUE(object("Neighbour/AttackCamera").activeInHierarchy());
  EXPECT_EQ(anim().currentState(), "Attack");
  // Together with the 0.3 seconds below this brackets the five: play still runs at 4.8, and by 5.1
  // the level is lost.
  seconds(4.8);
  EXPECT_FALSE(GameManager::instance->over());
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  seconds(0.3);
  EXPECT_TRUE(GameManager::instance->over());
  EXPECT_TRUE(object("Canvas/pnGameOver").activeInHierarchy());
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  // Time is stopped from here on, so another second must leave him exactly where he is.
  const glm::vec3 frozen = object("Neighbour").transform().position();
  seconds(1);
  EXPECT_EQ(object("Neighbour").transform().position(), frozen);
}

}  // namespace
}  // namespace hc::test
