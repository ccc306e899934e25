/*
 * Checks which camera activeCamera picks from a World, and that a camera's view and projection put
 * points where its transform says they belong. The parameterised cases build a small rig for each
 * camera, with switches on the component, its object and the parent, and name the expected camera
 * by index. The next two tests keep one world and ask again after a change, so an answer gone
 * stale would fail. The last sends world points through toScreen and looks at where they land.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

struct CameraCase {
  float depth;
  bool enabled = true;
  bool active = true;
  // Set on the object above the camera's own, so a camera can be out of play while its component
  // and object are both still on.
  bool parentActive = true;
};

struct ChoiceCase {
  std::string name;
  std::vector<CameraCase> cameras;
  int expected;  // index into cameras, -1 for none
};

class ActiveCameraTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ActiveCameraTest, PicksTheLiveCameraWithTheHighestDepth) {
  World world;
  std::vector<Camera*> cameras;
  for (const CameraCase& cameraCase : GetParam().cameras) {
    // Each camera gets its own parent, so switching one holder off leaves the others live.
    GameObject& holder = world.createObject("Rig");
    GameObject& object = world.createObject("Camera");
    object.transform().setParent(&holder.transform());
    Camera& camera = object.AddComponent<Camera>();
    camera.depth = cameraCase.depth;
    camera.setEnabled(cameraCase.enabled);
    object.SetActive(cameraCase.active);
    holder.SetActive(cameraCase.parentActive);
    cameras.push_back(&camera);
  }
  const int expected = GetParam().expected;
  // An expected index of -1 cannot be used on the vector, so it becomes the null that means no
  // live camera. Cameras are compared by address, not by depth, which is what lets the tie case
  // tell two equal ones apart.
  EXPECT_EQ(activeCamera(world), expected < 0 ? nullptr : cameras[expected]);
}

// In parent_inactive the second camera has depth 5 but its holder is off, so index 0 with depth 0
// must win.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveCameraTest,
    testing::Values(ChoiceCase{"none", {}, -1}, ChoiceCase{"only", {{0.0f}}, 0},
                    ChoiceCase{"highest_depth_anywhere", {{0.0f}, {5.0f}, {2.0f}}, 1},
                    ChoiceCase{"switched_off", {{0.0f}, {5.0f, false}}, 0},
                    ChoiceCase{"object_inactive", {{0.0f}, {5.0f, true, false}}, 0},
                    ChoiceCase{"parent_inactive", {{0.0f}, {5.0f, true, true, false}}, 0},
                    ChoiceCase{"all_off", {{1.0f, false}, {2.0f, true, false}}, -1},
                    ChoiceCase{"tie_goes_to_scene_order", {{3.0f}, {3.0f}}, 0}),
    [](const auto& info) { return info.param.name; });

// The attack camera of a level sits switched off until it is needed.
TEST(ActiveCamera, ActivatingAHigherCameraTakesOverAndGivesBack) {
  World world;
  Camera& player = world.createObject("PlayerCamera").AddComponent<Camera>();
  GameObject& attackObject = world.createObject("AttackCamera");
  Camera& attack = attackObject.AddComponent<Camera>();
  attack.depth = 10.0f;
  attackObject.SetActive(false);
  EXPECT_EQ(activeCamera(world), &player);
  attackObject.SetActive(true);
  EXPECT_EQ(activeCamera(world), &attack);
  attackObject.SetActive(false);
  EXPECT_EQ(activeCamera(world), &player);
}

// The cameras in play are looked up once, but a depth changed since still counts.
TEST(ActiveCamera, FollowsADepthChangedWhileLive) {
  World world;
  Camera& player = world.createObject("PlayerCamera").AddComponent<Camera>();
  Camera& cutscene = world.createObject("CutsceneCamera").AddComponent<Camera>();
  player.depth = 1.0f;
  // Asking before the change matters: a depth remembered from this call would make the next check
  // fail.
  EXPECT_EQ(activeCamera(world), &player);
  cutscene.depth = 5.0f;
  EXPECT_EQ(activeCamera(world), &cutscene);
}

// Gives normalised device coordinates: 0 is the middle and the view's edges are at -1 and 1. A
// negative w would mirror the point in the divide, so a point behind the camera is reported first.
glm::vec3 toScreen(const Camera& camera, const glm::vec3& world) {
  const glm::vec4 clip = camera.projection(16.0f / 9.0f) * camera.view() * glm::vec4(world, 1.0f);
  EXPECT_GT(clip.w, 0.0f) << "behind the camera";
  return glm::vec3(clip) / clip.w;
}

// +y up, -z forward, +x right: what the camera faces is in the middle, and
// its right and up are right and up on screen.
TEST(ActiveCamera, LooksAlongForwardWithRightAndUpOnScreen) {
  World world;
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  camera.transform().setPosition({2.0f, 3.0f, 6.0f});
  camera.transform().lookAt({0.0f, 0.0f, 0.0f});
  const glm::vec3 centre = toScreen(camera, {0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
  const Transform& t = camera.transform();
  // The offsets follow the camera's own axes, since after lookAt the world's x and y no longer
  // line up with the screen's.
  const glm::vec3 ahead = t.position() + t.forward() * 3.0f;
  EXPECT_GT(toScreen(camera, ahead + t.right() * 0.5f).x, 0.1f);
  EXPECT_GT(toScreen(camera, ahead + t.up() * 0.5f).y, 0.1f);
}

}  // namespace
}  // namespace hc
