/*
 * Drives the decal component on a real world object and reads the results back from the pools'
 * mesh renderers and transforms. The first test follows one spot as drops land on it, then tries a
 * wall; the second goes past the pool limit.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/World.h"
#include "engine/services/ParticleDecals.h"

namespace hc {
namespace {

class ParticleDecalsTest : public testing::Test {
 protected:
  void SetUp() override {
    decals_ = &world_.createObject("Oil").AddComponent<ParticleDecals>();
    decals_->maxPools = 2;
  }
  float poolSize(std::size_t i) const {
    return decals_->pools()[i].get()->GetComponent<MeshRenderer>()->size.x;
  }
  glm::vec3 poolAt(std::size_t i) const {
    return decals_->pools()[i].get()->transform().position();
  }

  World world_;
  ParticleDecals* decals_ = nullptr;
};

TEST_F(ParticleDecalsTest, DropsOnTheFloorMakeAPoolThatWidensWallsGetNone) {
  decals_->place({1, 0, 2}, {0, 1, 0});
  ASSERT_EQ(decals_->pools().size(), 1u);
  EXPECT_NEAR(poolAt(0).x, 1.0f, 1e-6f);
  EXPECT_GT(poolAt(0).y, 0.0f);  // lies just over the floor
  EXPECT_EQ(poolSize(0), decals_->startSize);

  // Only 0.02 away from the first drop, so it joins that pool and adds one growth step.
  decals_->place({1.02f, 0, 2}, {0, 1, 0});
  EXPECT_EQ(decals_->pools().size(), 1u);
  EXPECT_FLOAT_EQ(poolSize(0), decals_->startSize + decals_->growth);
  for (int i = 0; i < 200; ++i) decals_->place({1, 0, 2}, {0, 1, 0});
  EXPECT_FLOAT_EQ(poolSize(0), decals_->maxSize);

  decals_->place({5, 1, 2}, {1, 0, 0});  // a wall
  EXPECT_EQ(decals_->pools().size(), 1u);
}

TEST_F(ParticleDecalsTest, PastTheLimitTheOldestPoolMoves) {
  decals_->place({0, 0, 0}, {0, 1, 0});
  decals_->place({3, 0, 0}, {0, 1, 0});
  decals_->place({6, 0, 0}, {0, 1, 0});
  ASSERT_EQ(decals_->pools().size(), 2u);
  // The third drop takes over slot 0, so x there goes from 0 to 6 while slot 1 keeps 3, and the
  // reused pool starts again at startSize.
  EXPECT_NEAR(poolAt(0).x, 6.0f, 1e-6f);
  EXPECT_NEAR(poolAt(1).x, 3.0f, 1e-6f);
  EXPECT_EQ(poolSize(0), decals_->startSize);
}

}  // namespace
}  // namespace hc
