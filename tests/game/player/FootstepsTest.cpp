#include "game/player/Footsteps.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

// The sandbox player starts on the wood floor facing the tiled one (+x).
class FootstepsTest : public SandboxGame {
 protected:
  NullAudioBackend& speakers() {
    return static_cast<NullAudioBackend&>(world().service<AudioSystem>()->backend());
  }
  std::size_t played(const std::string& line) {
    const auto& lines = speakers().lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(FootstepsTest, WalkingStepsOnWoodOrTilesAndStandingMakesNone) {
  struct Case {
    const char* floor;
    glm::vec3 start;
    const char* step;
  };
  const Case cases[] = {{"wood", {-7.0f, 0.02f, 0.5f}, "play stepWood on Player"},
                        {"tiles", {1.0f, 0.02f, 0.5f}, "play stepTile on Player"}};
  object("Neighbour").SetActive(false);  // nobody in the way
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    object("Player").transform().setPosition(c.start);
    seconds(0.5);  // settled on the floor; the move there is one step at most
    speakers().clear();
    seconds(0.5);
    EXPECT_TRUE(speakers().lines().empty());
    input().setAxis(Axis::Vertical, 1.0f);
    seconds(0.6);  // about 4 m
    input().setAxis(Axis::Vertical, 0.0f);
    EXPECT_GE(played(c.step), 2u);
  }
}

}  // namespace
}  // namespace hc::test
