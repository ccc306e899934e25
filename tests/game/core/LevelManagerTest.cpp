/*
 * Checks which level group gets activated, where the player is placed and what is logged, both in
 * the shipped gameplay scene and in a small generated one. A test puts its level into the store
 * before loading, or names it in the generated scene's test fields. smallLevelScene() writes that
 * scene as JSON into the scratch folder and returns its path, which load() accepts in place of a
 * scene name.
 */
#include "game/core/LevelManager.h"

#include <glm/gtx/quaternion.hpp>

#include "game/core/Preferences.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

class LevelManagerTest : public GameplayFixture {
 protected:
  std::string group(int level) {
    char name[16];
    // Pads to two digits: 3 gives "Level03" and 12 gives "Level12".
    std::snprintf(name, sizeof name, "Level%02d", level);
    return name;
  }
  int activeGroups() {
    int n = 0;
    // Adds the booleans up. A result of 1, together with a check of the expected group, rules out
    // the other 24.
    for (int level = 1; level <= 25; ++level) n += active(group(level));
    return n;
  }
  // Fits the shipped scene's padded marker names, as in "Spawns/Spawn03". The generated scene
  // calls its markers "Spawns/S3", so tests on that one look them up themselves.
  Transform& spawn(int level) {
    char path[32];
    std::snprintf(path, sizeof path, "Spawns/Spawn%02d", level);
    return world().findPath(path)->transform();
  }
  Transform& player() { return world().findPath("Player")->transform(); }

  // A scene with only the level groups, their spawn markers (level N's at
  // (N, 0, 0), turned N * 10 degrees) and a player with its capsule mover at
  // (7, 1, 7); `settings` are extra LevelManager fields.
  std::string smallLevelScene(const std::string& settings) {
    std::string levels, spawns, groups, markers;
    for (int level = 1; level <= 25; ++level) {
      // Three of the lists fill arrays of their own, so their first entry takes no comma. `groups`
      // is appended after the Flow object, so each of its entries begins with one.
      const std::string sep = level > 1 ? ", " : "";
      levels += sep + "\"@" + group(level) + "\"";
      spawns += sep + "\"@Spawns/S" + std::to_string(level) + "\"";
      groups += ", { \"name\": \"" + group(level) + "\", \"active\": false }";
      markers += sep + "{ \"name\": \"S" + std::to_string(level) + "\", \"position\": [" +
                 std::to_string(level) + ", 0, 0], \"rotation\": [0, " +
                 std::to_string(level * 10) + ", 0] }";
    }
    const std::string text = R"({ "objects": [
      { "name": "Player", "tag": "Player", "position": [7, 1, 7],
        "components": [ { "type": "CharacterController" } ] },
      { "name": "Spawns", "children": [)" +
                             markers + R"(] },
      { "name": "Flow", "components": [ { "type": "LevelManager", "Player": "@Player", )" +
                             settings + R"(, "Levels": [)" + levels + R"(], "playerSpawns": [)" +
                             spawns + "] } ] }" + groups + "] }";
    std::filesystem::create_directories(dataDir_);
    const auto file = dataDir_ / "levels.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the scene is loaded from it.
    std::ofstream(file) << text;
    return file.string();
  }
};

TEST_F(LevelManagerTest, StoredLevelActivatesItsGroupAndPlacesThePlayer) {
  play(3);
  EXPECT_TRUE(active(group(3)));
  EXPECT_EQ(activeGroups(), 1);
  EXPECT_NEAR(glm::distance(player().position(), spawn(3).position()), 0.0f, 1e-4f);
  // Multiplying by the inverse leaves the turn from one rotation to the other, which is 0 when
  // they agree.
  EXPECT_NEAR(glm::angle(player().rotation() * glm::inverse(spawn(3).rotation())), 0.0f, 1e-3f);
  EXPECT_EQ(logCount("PlayerSpawned"), 1u);
  EXPECT_EQ(logCount("level 3"), 2u);
}

TEST_F(LevelManagerTest, TestModeActivatesItsLevelAndStoresIt) {
  makeGame();
  load(smallLevelScene(R"("testLevel": true, "testLevelNum": 12, "respawnPlayer": true)"));
  EXPECT_TRUE(active(group(12)));
  EXPECT_EQ(activeGroups(), 1);
  EXPECT_EQ(store().getInt("level", 0), 12);
  // The next game reads the same data folder, so its 12 comes from what this run left on disk.
  game_.reset();
  makeGame();  // a later run without test mode starts level 12 too
  EXPECT_EQ(Preferences::Instance(world()).Level(), 12);
}

TEST_F(LevelManagerTest, ThePlayerTakesTheSpawnsPlaceAndFacingDespiteItsMover) {
  makeGame();
  store().setInt("level", 9);
  load(smallLevelScene(R"("respawnPlayer": true)"));
  // Gives the CharacterController further frames in which it could pull the player back to (7, 1,
  // 7).
  frames(2);
  const Transform& marker = world().findPath("Spawns/S9")->transform();
  // Marker 9 is turned 90 degrees, about 1.57 radians.
  ASSERT_GT(glm::angle(marker.rotation()), 1.0f);  // the marker really turns the player
  EXPECT_NEAR(glm::distance(player().position(), marker.position()), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::angle(player().rotation() * glm::inverse(marker.rotation())), 0.0f, 1e-3f);
}

TEST_F(LevelManagerTest, WithoutRespawnThePlayerKeepsItsScenePlace) {
  makeGame();
  store().setInt("level", 5);
  load(smallLevelScene(R"("respawnPlayer": false)"));
  EXPECT_TRUE(active(group(5)));
  EXPECT_NEAR(glm::distance(player().position(), glm::vec3(7, 1, 7)), 0.0f, 1e-4f);
  EXPECT_EQ(logCount("PlayerSpawned"), 0u);
  EXPECT_EQ(logCount("level 5"), 2u);
}

TEST_F(LevelManagerTest, StoredLevelOutsideTheGameIsClampedForActivation) {
  struct Case {
    int stored;
    int activated;
  };
  for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{26, 25}, Case{999, 25}}) {
    SCOPED_TRACE(c.stored);
    // A new game per case starts with an empty log, so the counts below do not add up across
    // cases.
    makeGame();
    play(c.stored);
    EXPECT_TRUE(active(group(c.activated)));
    EXPECT_EQ(activeGroups(), 1);
    // The log shows the number as stored while activation uses it clamped to 1..25: a stored 999
    // logs "level 999" but turns on Level25.
    EXPECT_EQ(logCount("level " + std::to_string(c.stored)), 2u);
  }
}

}  // namespace
}  // namespace hc::test
