/*
 * Runs level 7's fire alarm reaction and follows the earthquake from its delayed start to its end.
 * The alarm opens dialogue 2, and the quake's 1 s wait only advances once that dialogue is closed.
 * The shake is then checked on the component, in the audio record and in the camera's view matrix.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/services/CameraShake.h"
#include "game/levels/Level7.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

class EarthquakeTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("briefing.json");
    startLevel(7);
    dialogues().Dialogesoff();
    frames(1);
  }
  // The fire alarm's reaction in level 7, step by step as the alarm runs it.
  void pullFireAlarm() {
    Level7_CutScene1& script = *Level7_CutScene1::instance;
    dialogues().Dialoge2On();
    Activate(script.LevelCompleteMagicEura);
    script.SchoolBell->Play();
    script.EarthQuakke();
    NeighbourAi::instance->chase_Distance = NeighbourAi::instance->current_Chase_Distance = 2000;
  }
  std::size_t plays(const std::string& line) {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  CameraShake& shake() {
    return *world().findPath("Player/MainCamera")->GetComponent<CameraShake>();
  }
  // Compares the camera's view with the one its transform alone would give. The shake lives only
  // in the view, so the transform stays put and any difference is the shake. The comparison is
  // exact, so a resting camera must build its view by the same calculation.
  bool viewIsShaken() {
    const GameObject& camera = *world().findPath("Player/MainCamera");
    const Transform& t = camera.transform();
    return camera.GetComponent<Camera>()->view() !=
           glm::lookAt(t.position(), t.position() + t.forward(), t.up());
  }
};

TEST_F(EarthquakeTest, TheBellRingsAtOnceAndTheCameraShakesForTenSecondsAfterTheDialogue) {
  pullFireAlarm();
  EXPECT_EQ(plays("play schoolBell on Level07/SchoolBell"), 2u);
  EXPECT_TRUE(active("Level07/LevelCompleteMagicEura"));
  seconds(5);  // dialogue 2 is open: the wait stands still
  EXPECT_FALSE(shake().enabled());
  dialogues().Dialogesoff();
  seconds(0.9);
  EXPECT_FALSE(shake().enabled());
  EXPECT_EQ(plays("play earthquake on Level07/Script"), 0u);

  seconds(0.2);
  ASSERT_TRUE(shake().enabled());
  EXPECT_TRUE(shake().shaking());
  EXPECT_EQ(shake().magnitude(), 4.0f);
  EXPECT_EQ(shake().roughness(), 4.0f);
  EXPECT_EQ(shake().fadeInTime(), 0.1f);
  EXPECT_EQ(plays("play earthquake on Level07/Script"), 1u);
  // Longer than the 0.1 s fade-in, so the strength has reached its full 1.
  seconds(0.2);
  EXPECT_EQ(shake().strength(), 1.0f);
  EXPECT_TRUE(viewIsShaken());
  EXPECT_EQ(world().findPath("Player/MainCamera")->transform().localPosition(),
            glm::vec3(0, 1.6f, 0));

  // The shake is about 0.3 s old here, so this checks it at about 9.8 s and the next wait at about
  // 10.2 s, either side of its 10 s end.
  seconds(9.5);
  EXPECT_TRUE(shake().shaking());
  seconds(0.4);
  EXPECT_FALSE(shake().enabled());
  EXPECT_FALSE(shake().shaking());
  EXPECT_FALSE(viewIsShaken());
}

}  // namespace
}  // namespace hc::test
