#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

MeshRenderer& addMesh(World& world, const std::string& name, MeshShape shape, glm::vec3 size) {
  MeshRenderer& r = world.createObject(name).AddComponent<MeshRenderer>();
  r.shape = shape;
  r.size = size;
  return r;
}

struct SizeCase {
  std::string name;
  MeshShape shape;
  glm::vec3 size;
  glm::ivec3 cells{1};  // a box's faces split so no square is over 2 m, capped at 16
  int segments = 0;     // round shapes: fewer the smaller they are
};

class DrawnSizeTest : public testing::TestWithParam<SizeCase> {};

// Whatever mesh is built for it, the item covers exactly `size` (times the
// object's scale): capsules are not stretched from a unit sphere, and a
// box is split by its size in the world.
TEST_P(DrawnSizeTest, ItemCoversTheRendererSize) {
  World world;
  MeshRenderer& r = addMesh(world, "Thing", GetParam().shape, GetParam().size);
  r.transform().setLocalScale({2.0f, 2.0f, 2.0f});
  r.transform().setPosition({1.0f, 2.0f, 3.0f});
  const RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_EQ(frame.items.size(), 1u);
  const DrawItem& item = frame.items[0];
  glm::vec3 lo(1e9f), hi(-1e9f);
  EXPECT_EQ(item.mesh.boxCells, GetParam().cells);
  EXPECT_EQ(item.mesh.segments, GetParam().segments);
  const MeshData mesh = item.mesh.build();
  for (const MeshVertex& v : mesh.vertices) {
    const glm::vec3 p = glm::vec3(item.model * glm::vec4(v.position, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis] - lo[axis], 2.0f * GetParam().size[axis], 1e-3f) << "axis " << axis;
    EXPECT_NEAR((hi[axis] + lo[axis]) * 0.5f, r.transform().position()[axis], 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawnSizeTest,
    testing::Values(SizeCase{"box", MeshShape::Box, {4.0f, 0.2f, 3.0f}, {4, 1, 4}},
                    SizeCase{"long_wall", MeshShape::Box, {10.0f, 1.5f, 0.05f}, {16, 2, 1}},
                    SizeCase{"cup", MeshShape::Box, {0.05f, 0.05f, 0.05f}},
                    SizeCase{"cylinder", MeshShape::Cylinder, {0.6f, 2.0f, 0.6f}, {1, 1, 1}, 32},
                    SizeCase{"sphere", MeshShape::Sphere, {0.3f, 0.3f, 0.3f}, {1, 1, 1}, 32},
                    SizeCase{"capsule", MeshShape::Capsule, {0.5f, 1.8f, 0.5f}, {1, 1, 1}, 32},
                    SizeCase{"fat_capsule", MeshShape::Capsule, {1.0f, 0.5f, 1.0f}, {1, 1, 1}, 32},
                    // Scaled twice over: an arm 0.24 m thick, a knob 0.04 m.
                    SizeCase{"arm", MeshShape::Capsule, {0.12f, 0.6f, 0.12f}, {1, 1, 1}, 20},
                    SizeCase{"knob", MeshShape::Sphere, {0.02f, 0.02f, 0.02f}, {1, 1, 1}, 12}),
    [](const auto& info) { return info.param.name; });

TEST(RenderFrame, DrawsOnlyLiveMeshesInSceneOrder) {
  World world;
  MeshRenderer& first = addMesh(world, "First", MeshShape::Box, glm::vec3(1.0f));
  MeshRenderer& hidden = addMesh(world, "Hidden", MeshShape::Box, glm::vec3(1.0f));
  MeshRenderer& offObject = addMesh(world, "Off", MeshShape::Box, glm::vec3(1.0f));
  // No volume: left out rather than drawn with a broken normal matrix.
  addMesh(world, "Flat", MeshShape::Box, {1.0f, 0.0f, 1.0f});
  MeshRenderer& last = addMesh(world, "Last", MeshShape::Sphere, glm::vec3(1.0f));
  first.color = {1, 0, 0, 1};
  last.color = {0, 0, 1, 1};
  hidden.setEnabled(false);
  offObject.gameObject().SetActive(false);

  const RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_EQ(frame.items.size(), 2u);
  EXPECT_EQ(frame.items[0].color, first.color);
  EXPECT_EQ(frame.items[1].color, last.color);
  EXPECT_EQ(frame.items[1].mesh.shape, MeshShape::Sphere);
}

TEST(RenderFrame, TakesTheActiveCameraOrNone) {
  World world;
  EXPECT_FALSE(gatherFrame(world, 1.0f).hasCamera);
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  camera.background = {0.1f, 0.2f, 0.3f, 1.0f};
  camera.transform().setPosition({0.0f, 1.0f, 4.0f});
  const RenderFrame frame = gatherFrame(world, 2.0f);
  EXPECT_TRUE(frame.hasCamera);
  EXPECT_EQ(frame.background, camera.background);
  EXPECT_EQ(frame.eye, camera.transform().position());
  EXPECT_EQ(frame.projection, camera.projection(2.0f));
}

TEST(RenderFrame, FirstDirectionalLightIsTheSunAndFollowsRunTimeChanges) {
  World world;
  Light& sun = world.createObject("Sun").AddComponent<Light>();
  sun.transform().setRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
  sun.intensity = 0.5f;
  Light& second = world.createObject("SecondSun").AddComponent<Light>();
  second.color = {1, 0, 0, 1};

  RenderFrame frame = gatherFrame(world, 1.0f);
  EXPECT_NEAR(frame.sunDirection.y, -1.0f, 1e-5f);  // forward tipped straight down
  EXPECT_NEAR(frame.sunColor.r, 0.5f * sun.color.r, 1e-6f);
  EXPECT_TRUE(frame.pointLights.empty());

  sun.color = {0.2f, 0.4f, 1.0f, 1.0f};  // an alarm tint set by the game
  frame = gatherFrame(world, 1.0f);
  EXPECT_NEAR(frame.sunColor.b, 0.5f, 1e-6f);
  sun.setEnabled(false);
  EXPECT_EQ(gatherFrame(world, 1.0f).sunColor, glm::vec3(1, 0, 0));
}

TEST(RenderFrame, PointAndSpotLightsUpToTheLimit) {
  World world;
  Light& spot = world.createObject("Spot").AddComponent<Light>();
  spot.type = LightType::Spot;
  spot.spotAngle = 60.0f;
  spot.range = 7.0f;
  for (int i = 0; i < RenderFrame::kMaxPointLights + 2; ++i)
    world.createObject("Lamp").AddComponent<Light>().type = LightType::Point;

  const RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_EQ(frame.pointLights.size(), static_cast<std::size_t>(RenderFrame::kMaxPointLights));
  EXPECT_EQ(frame.sunColor, glm::vec3(0.0f));
  const PointLightData& s = frame.pointLights[0];
  EXPECT_FLOAT_EQ(s.range, 7.0f);
  EXPECT_NEAR(s.cosOuter, std::cos(glm::radians(30.0f)), 1e-5f);
  EXPECT_GT(s.cosInner, s.cosOuter);
  EXPECT_EQ(frame.pointLights[1].cosOuter, -1.0f);  // a point light has no cone
}

// With a camera: lamps whose reach cannot touch the view are left out (one
// behind the eye), the rest come nearest first (to the edge of their reach),
// and a switched-off torch is no lamp at all.
TEST(RenderFrame, KeepsTheLampsThatReachTheViewNearestFirst) {
  World world;
  world.createObject("Camera").AddComponent<Camera>();  // at the origin, looking down -z
  const auto lamp = [&](const char* name, glm::vec3 at, float range) -> Light& {
    Light& l = world.createObject(name).AddComponent<Light>();
    l.type = LightType::Point;
    l.range = range;
    l.transform().setPosition(at);
    return l;
  };
  lamp("Far", {0, 2, -20}, 5.0f);
  lamp("Behind", {0, 2, 10}, 3.0f);
  lamp("Near", {1, 2, -6}, 4.0f);
  lamp("BigReach", {0, 2, -14}, 13.0f);
  lamp("Torch", {0, 0, -1}, 8.0f).gameObject().SetActive(false);

  const RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_TRUE(frame.hasCamera);
  ASSERT_EQ(frame.pointLights.size(), 3u);
  EXPECT_FLOAT_EQ(frame.pointLights[0].range, 13.0f);  // its reach starts 1.2 m away
  EXPECT_FLOAT_EQ(frame.pointLights[1].range, 4.0f);
  EXPECT_FLOAT_EQ(frame.pointLights[2].range, 5.0f);
}

// What the camera carries casts no sun shadow; the rest keeps its own say.
TEST(RenderFrame, WhatTheCameraCarriesCastsNoShadow) {
  World world;
  Camera& camera = world.createObject("Camera").AddComponent<Camera>();
  MeshRenderer& held = addMesh(world, "Held", MeshShape::Box, glm::vec3(0.2f));
  held.transform().setParent(&camera.transform());
  MeshRenderer& inHand = addMesh(world, "InHand", MeshShape::Sphere, glm::vec3(0.1f));
  inHand.transform().setParent(&held.transform());
  addMesh(world, "Crate", MeshShape::Box, glm::vec3(1.0f));
  addMesh(world, "Floor", MeshShape::Box, {4, 0.1f, 4}).castShadows = false;

  const RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_EQ(frame.items.size(), 4u);
  std::vector<bool> casts;
  for (const DrawItem& item : frame.items) casts.push_back(item.castsShadow);
  EXPECT_EQ(casts, (std::vector<bool>{false, false, true, false}));
}

// Each particle is a sprite of its size, its colour halfway from the start to
// the end colour halfway through its life; an inactive system shows nothing.
TEST(RenderFrame, ParticlesWithTheirColourOverLifetime) {
  World world;
  world.addSystem(std::make_unique<ParticleSimulation>());
  GameObject& o = world.createObject("Sparks");
  ParticleSystem& s = o.AddComponent<ParticleSystem>();
  s.rateOverTime = 0.0f;
  s.startSpeed = 0.0f;
  s.startLifetime = 1.0f;
  s.startSize = 0.25f;
  s.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  s.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
  s.Emit(1);
  for (int i = 0; i < 25; ++i) world.step(Time::kFixedStep);
  RenderFrame frame = gatherFrame(world, 1.0f);
  ASSERT_EQ(frame.particles.size(), 1u);
  EXPECT_EQ(frame.particles[0].size, 0.25f);
  const glm::vec4 halfway(0.5f, 0.0f, 0.5f, 0.5f);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(frame.particles[0].color[c], halfway[c], 1e-3f);
  o.SetActive(false);
  EXPECT_TRUE(gatherFrame(world, 1.0f).particles.empty());
}

}  // namespace
}  // namespace hc
