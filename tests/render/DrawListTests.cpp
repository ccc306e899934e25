#include "engine/render/DrawList.h"

#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace hc {
namespace {

DrawItem itemAt(glm::vec3 position, MeshShape shape = MeshShape::Box,
                Material material = Material::Plain, float alpha = 1.0f) {
  DrawItem item;
  item.mesh.shape = shape;
  item.material = material;
  item.model = glm::translate(glm::mat4(1.0f), position);
  item.color.a = alpha;
  return item;
}

// An eye at the origin looking down -z, 60 degrees high, square.
const glm::mat4 kViewProjection =
    glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f) *
    glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));

std::vector<std::string> order(const DrawList& list, const std::vector<DrawItem>& items) {
  std::vector<std::string> names;
  for (const DrawItem* item : list.items) names.push_back(std::to_string(item - items.data()));
  return names;
}

// Behind the eye, beyond the far plane, or well to a side: left out. A long
// wall whose middle is out of view but whose end reaches in: kept.
TEST(DrawList, LeavesOutWhatTheViewCannotSee) {
  std::vector<DrawItem> items = {itemAt({0, 0, 3}), itemAt({0, 0, -200}), itemAt({30, 0, -5}),
                                 itemAt({0, 0, -5}), itemAt({12, 0, -5})};
  items[4].model = glm::scale(items[4].model, {20.0f, 1.0f, 1.0f});  // from x 2 to 22
  const DrawList list = buildDrawList(items, kViewProjection, glm::vec3(0.0f));
  EXPECT_EQ(order(list, items), (std::vector<std::string>{"3", "4"}));
}

// Opaque items near to far within a mesh and material, the groups in the
// order of their nearest item; see-through ones after, far to near, one a batch.
TEST(DrawList, OpaqueFrontToBackInBatchesThenSeeThroughBackToFront) {
  // Set apart on screen, so that none hides another.
  const std::vector<DrawItem> items = {
      itemAt({-3, 3, -9}),                                              // 0 plain box, far
      itemAt({1.5f, 0, -4}, MeshShape::Box, Material::Wood),            // 1 wooden box, near
      itemAt({-1, 0, -3}),                                              // 2 plain box, nearest
      itemAt({3, -2, -6}, MeshShape::Box, Material::Wood),              // 3 wooden box
      itemAt({0, 1, -5}, MeshShape::Sphere),                            // 4 plain sphere
      itemAt({0, 0, -2}, MeshShape::Box, Material::Plain, 0.5f),        // 5 glass, near
      itemAt({-1.5f, -1, -7}, MeshShape::Box, Material::Plain, 0.5f)};  // 6 glass, far
  const DrawList list = buildDrawList(items, kViewProjection, glm::vec3(0.0f));
  EXPECT_EQ(order(list, items), (std::vector<std::string>{"2", "0", "1", "3", "4", "6", "5"}));
  ASSERT_EQ(list.batches.size(), 5u);
  EXPECT_EQ(list.firstClearBatch, 3u);
  EXPECT_EQ(list.batches[0].count, 2u);
  EXPECT_EQ(list.batches[1].material, Material::Wood);
  EXPECT_EQ(list.batches[1].first, 2u);
  EXPECT_EQ(list.batches[2].mesh.shape, MeshShape::Sphere);
  EXPECT_EQ(list.batches[4].first, 6u);

  std::vector<DrawItem> withFloor = items;
  withFloor[4].castsShadow = false;
  const DrawList casters =
      buildDrawList(withFloor, kViewProjection, glm::vec3(0.0f), DrawPass::Shadow);
  EXPECT_EQ(order(casters, withFloor), (std::vector<std::string>{"2", "0", "1", "3"}))
      << "see-through items and those set not to cast are no casters";
}

// A wall the eye stands beside counts as near, though its middle is far off.
TEST(DrawList, DistanceIsToTheNearestPointOfTheItem) {
  std::vector<DrawItem> items = {itemAt({2, 0, -3}), itemAt({0, 0, -10})};
  items[1].model = glm::scale(items[1].model, {1.0f, 1.0f, 18.0f});  // z from -19 to -1
  const DrawList list = buildDrawList(items, kViewProjection, glm::vec3(0.0f));
  EXPECT_EQ(order(list, items), (std::vector<std::string>{"1", "0"}));
}

// The fingerprint changes when anything drawn moves, or the view does, and
// only then: the sun's shadow map is redrawn on that alone.
TEST(DrawList, FingerprintFollowsPlacementsAndTheView) {
  std::vector<DrawItem> items = {itemAt({0, 0, -3}), itemAt({1, 0, -5})};
  const auto print = [&](const glm::mat4& viewProjection) {
    return fingerprint(buildDrawList(items, viewProjection, glm::vec3(0.0f)), viewProjection);
  };
  const std::uint64_t still = print(kViewProjection);
  EXPECT_EQ(print(kViewProjection), still);
  items[1].color = {1, 0, 0, 1};  // a new tint casts the same shadow
  EXPECT_EQ(print(kViewProjection), still);
  items[1].model = glm::translate(items[1].model, {0.01f, 0.0f, 0.0f});
  const std::uint64_t moved = print(kViewProjection);
  EXPECT_NE(moved, still);
  EXPECT_NE(print(glm::translate(kViewProjection, {0.0f, 0.1f, 0.0f})), moved);
}

// What a wall hides is left out of the view, never out of the sun's shadow
// casters: the sun sees the house from elsewhere.
TEST(DrawList, TheViewLeavesOutWhatAWallHides) {
  std::vector<DrawItem> items = {itemAt({-1, 0, -5}), itemAt({0, 0, -9}), itemAt({4, 0, -9})};
  items[0].model = glm::scale(items[0].model, {4.0f, 4.0f, 0.2f});  // x from -3 to 1
  EXPECT_EQ(order(buildDrawList(items, kViewProjection, glm::vec3(0.0f)), items),
            (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ(order(buildDrawList(items, kViewProjection, glm::vec3(0.0f), DrawPass::Shadow), items),
            (std::vector<std::string>{"0", "1", "2"}));
  items[0].color.a = 0.5f;  // a pane of glass hides nothing
  EXPECT_EQ(buildDrawList(items, kViewProjection, glm::vec3(0.0f)).items.size(), 3u);
}

// Given what the sun reaches, items that get different shares of it are
// never batched together: each share is its own program.
TEST(DrawList, SunReachSplitsBatches) {
  // The sun straight down over a 40 m square; a roof over the middle.
  const glm::mat4 sunView = glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 0.0f, 60.0f) *
                            glm::lookAt(glm::vec3(0, 30, -5), glm::vec3(0, 0, -5), {0, 0, -1});
  std::vector<DrawItem> roof = {itemAt({0, 5, -5})};
  roof[0].model = glm::scale(roof[0].model, {8.0f, 0.2f, 8.0f});
  const DrawList casters = buildDrawList(roof, sunView, {0, 30, -5}, DrawPass::Shadow);
  const SunReachTest sun(casters.items, sunView);
  const std::vector<DrawItem> items = {itemAt({-1, 0, -5}), itemAt({1, 0, -5}),
                                       itemAt({3, -3, -12}), itemAt({0, 0, -40})};
  EXPECT_EQ(sun.of(items[0]), SunReach::Hidden);
  EXPECT_EQ(sun.of(items[2]), SunReach::Shadowed);
  EXPECT_EQ(sun.of(items[3]), SunReach::Open) << "beyond the shadow map";
  const DrawList list =
      buildDrawList(items, kViewProjection, glm::vec3(0.0f), DrawPass::View, &sun);
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].sun, SunReach::Hidden);
  EXPECT_EQ(list.batches[0].count, 2u);
  EXPECT_EQ(list.batches[1].sun, SunReach::Shadowed);
  EXPECT_EQ(list.batches[2].sun, SunReach::Open);
}

}  // namespace
}  // namespace hc
