#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/physics/BulletMath.h"

namespace hc {
namespace {
constexpr int kMaxSlides = 3;
constexpr btScalar kTinyMove = 1e-5f;
constexpr btScalar kProbeInset = 0.02f;  // how far past an edge the surface probe looks
const btVector3 kUp(0, 1, 0);
}  // namespace

CapsuleMover::CapsuleMover(const CollisionQueries& queries, const MoverSettings& settings,
                           const QueryFilter& filter)
    : queries_(queries),
      settings_(settings),
      filter_(filter),
      capsule_(std::make_unique<btCapsuleShape>(
          settings.radius, std::max(settings.height - 2.0f * settings.radius, 0.0f))),
      minGroundNormalY_(std::cos(glm::radians(settings.slopeLimitDegrees))) {}

CapsuleMover::~CapsuleMover() = default;

MoveResult CapsuleMover::move(const glm::vec3& center, const glm::vec3& displacement,
                              bool wasGrounded) const {
  const btScalar rise = std::max(displacement.y, 0.0f);
  const btScalar fall = std::max(-displacement.y, 0.0f);

  // Lift: the step height only counts when starting on the ground.
  const btVector3 start = toBt(center);
  const btScalar lift = (wasGrounded ? settings_.stepOffset : 0.0f) + rise;
  const btVector3 lifted = sweep(start, kUp * lift).position;
  const btScalar liftedBy = lifted.y() - start.y();

  const btVector3 across = slideAcross(lifted, btVector3(displacement.x, 0, displacement.z));

  // Drop: undo the step lift, fall, and when it was on the ground look one
  // step further down so it follows stairs down instead of floating off them.
  const btScalar drop = std::max(liftedBy - rise, btScalar(0)) + fall;
  const btScalar follow = wasGrounded && displacement.y <= 0.0f ? settings_.stepOffset : 0.0f;
  Sweep down = sweep(across, -kUp * (drop + follow));
  if (!down.hit && follow > 0.0f) down = sweep(across, -kUp * drop);
  // Landing higher up on ground too steep to stand on: it was climbing a
  // slope past the limit, so the move across is taken back.
  if (down.hit && !standable(*down.hit) && down.position.y() > start.y() + kTinyMove)
    down = sweep(lifted, -kUp * drop);
  const bool grounded = down.hit && standable(*down.hit) && groundBelow(down.position);
  return {toGlm(down.position), grounded};
}

// Moves along `motion` until something is in the way, stopping a skin short of it.
CapsuleMover::Sweep CapsuleMover::sweep(const btVector3& from, const btVector3& motion) const {
  const btScalar length = motion.length();
  if (length <= kTinyMove) return {from, std::nullopt};
  const btVector3 direction = motion / length;
  const btScalar reach = length + settings_.skinWidth;
  std::optional<QueryHit> hit = queries_.sweep(*capsule_, from, from + direction * reach, filter_);
  if (!hit) return {from + motion, std::nullopt};
  const btScalar travel =
      std::clamp(hit->fraction * reach - settings_.skinWidth, btScalar(0), length);
  return {from + direction * travel, hit};
}

// Horizontal movement: whatever it meets is a wall (ramps and steps are taken
// by the lift and the drop), and the rest of the move slides along it.
btVector3 CapsuleMover::slideAcross(const btVector3& from, const btVector3& motion) const {
  btVector3 position = from;
  btVector3 remaining = motion;
  for (int i = 0; i < kMaxSlides && remaining.length() > kTinyMove; ++i) {
    const Sweep step = sweep(position, remaining);
    const btScalar moved = (step.position - position).length();
    position = step.position;
    if (!step.hit) break;
    btVector3 wall(step.hit->normal.x(), 0, step.hit->normal.z());
    if (wall.length2() < kTinyMove) break;
    wall.normalize();
    const btVector3 left =
        remaining.normalized() * std::max(remaining.length() - moved, btScalar(0));
    remaining = left - wall * left.dot(wall);
  }
  return position;
}

// Ground it can stand on. The capsule's round bottom meets the edge of a step
// at a slant, so a slanted hit counts when the surface just past the contact
// point is flat enough.
bool CapsuleMover::standable(const QueryHit& hit) const {
  if (walkable(hit.normal)) return true;
  btVector3 inward(-hit.normal.x(), 0, -hit.normal.z());
  if (inward.length2() < kTinyMove) return false;
  const btVector3 probe = hit.point + inward.normalized() * kProbeInset;
  const std::optional<QueryHit> surface =
      queries_.ray(probe + kUp * kProbeInset, probe - kUp * kProbeInset, filter_);
  return surface && walkable(surface->normal);
}

// The sweep says it stands; a short ray from the middle confirms there is
// ground under it (a step's height at most), so balancing on an edge over a
// drop does not count.
bool CapsuleMover::groundBelow(const btVector3& center) const {
  const btScalar reach = settings_.height * 0.5f + settings_.skinWidth * 2 + settings_.stepOffset;
  return queries_.ray(center, center - kUp * reach, filter_).has_value();
}

}  // namespace hc
