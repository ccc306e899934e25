/*
 * Checks when and how the world swaps one scene for another, with scenes built in memory so that
 * no file is read. Probes, and a system in the first test, write to one shared list of calls,
 * which makes the order of events comparable. The fixture loads "Menu", runs one frame to let it
 * arrive and empties the list. A test then asks for a scene and has to run a frame before it
 * looks, since a request alone changes nothing.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/runtime/Probe.h"

namespace hc::test {
namespace {

using ::testing::ElementsAre;

// Scenes made in code: each scene is a list of root names, each with a Probe.
class CodeScenes : public SceneSource {
 public:
  explicit CodeScenes(std::vector<std::string>* calls) : calls_(calls) {}
  std::map<std::string, std::vector<std::string>> scenes;

  bool exists(const std::string& id) const override { return scenes.count(id) > 0; }
  // Looks the id up with at(), which throws for an unknown one where [] would quietly add an empty
  // scene.
  std::string load(const std::string& id, World& world) override {
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const std::string& name : scenes.at(id)) {
      roots.push_back(std::make_unique<GameObject>(name));
      roots.back()->AddComponent<Probe>(calls_);
    }
    // The roots are handed over together, in list order, with their Probes already on them, and
    // the world owns them from here.
    world.attachRoots(std::move(roots));
    return id;
  }

 private:
  std::vector<std::string>* calls_;
};

class SceneLoads : public ::testing::Test, public WorldFixture {
 protected:
  SceneLoads() {
    source.scenes = {{"Menu", {"MenuRoot"}}, {"Level", {"Player", "House"}}};
    world.scenes().setSource(&source);
    world.scenes().LoadScene("Menu");
    frames(1);
    calls.clear();
  }
  // Set up before the constructor body runs, so scenes can be filled in there.
  CodeScenes source{&calls};
};

TEST_F(SceneLoads, LoadTakesEffectAtTheStartOfTheNextFrame) {
  // Writes to the same list as the Probes, so system calls and object calls can be compared in
  // order. The pointer has no initial value and must be set before a frame runs.
  struct LoadWatcher : System {
    std::vector<std::string>* calls;
    void sceneLoaded(World&) override { calls->push_back("sceneLoaded"); }
    void sceneUnloading(World&) override { calls->push_back("sceneUnloading"); }
  };
  world.addSystem(std::make_unique<LoadWatcher>()).calls = &calls;
  bool oldSceneAfterRequest = false;
  world.findPath("MenuRoot")->GetComponent<Probe>()->onUpdate = [&](Probe&) {
    world.scenes().LoadScene("Level");
    oldSceneAfterRequest = world.findPath("MenuRoot") && !world.findPath("Player");
  };
  frames(1);
  EXPECT_TRUE(oldSceneAfterRequest);
  EXPECT_NE(world.findPath("MenuRoot"), nullptr);  // still there until the next frame
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  // Drops what the requesting frame recorded, so the list below holds the swap alone.
  calls.clear();
  frames(1);
  EXPECT_EQ(world.findPath("MenuRoot"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneName(), "Level");
  // The old scene is gone before the first Awake. Each root gets Awake and OnEnable before the
  // next root does, and sceneLoaded comes before any Start.
  EXPECT_THAT(calls, ElementsAre("sceneUnloading", "MenuRoot:OnDisable", "MenuRoot:OnDestroy",
                                 "Player:Awake", "Player:OnEnable", "House:Awake", "House:OnEnable",
                                 "sceneLoaded", "Player:Start", "House:Start", "Player:Update",
                                 "House:Update"));
}

TEST_F(SceneLoads, KeptAliveObjectsSurvive) {
  GameObject& music = world.createObject("Music");
  GameObject& child = music.addChild(loose("Track"));
  world.keepAlive(child);  // keeps its whole tree
  world.scenes().LoadScene("Level");
  frames(1);
  EXPECT_NE(world.findPath("Music/Track"), nullptr);
  EXPECT_EQ(world.findPath("MenuRoot"), nullptr);
}

// A level draws the same numbers whatever was played before it.
TEST_F(SceneLoads, EachLoadStartsTheRandomGeneratorFromItsSeed) {
  world.random().seed(9);
  world.scenes().LoadScene("Level");
  frames(1);
  // The first number after a load. The range is wide, so an equal number later is hardly chance.
  const int fresh = world.random().range(0, 1 << 30);
  for (int i = 0; i < 50; ++i) world.random().range(0, 10);  // a level played
  world.scenes().LoadScene("Level");
  frames(1);
  EXPECT_EQ(world.random().range(0, 1 << 30), fresh);
}

// The refusal is known at once from the return value. The single Update shows that Menu was
// neither unloaded nor loaded again.
TEST_F(SceneLoads, MissingSceneLogsOneLineAndTheCurrentSceneRunsOn) {
  EXPECT_FALSE(world.scenes().LoadScene("Attic"));
  frames(1);
  ASSERT_EQ(world.log().size(), 1u);
  EXPECT_NE(world.log().lines()[0].find("\"Attic\""), std::string::npos);
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  EXPECT_THAT(calls, ElementsAre("MenuRoot:Update"));
}

}  // namespace
}  // namespace hc::test
