#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/physics/BulletMath.h"

namespace hc {
namespace {
constexpr int kMaxSlides = 3;
constexpr int kMaxPushOuts = 4;
// Long moves (slow frames, running) go in pieces no longer than this, so
// each piece can climb a step or follow one down.
constexpr float kLongestPiece = 0.2f;
constexpr int kMaxPieces = 8;
constexpr btScalar kTinyMove = 1e-5f;
constexpr btScalar kProbeInset = 0.02f;  // how far past an edge the surface probe looks
const btVector3 kUp(0, 1, 0);

// One bump per collider, the pushes into it added up.
void addBump(std::vector<MoverBump>& bumps, const MoverBump& bump) {
  const auto same = [&](const MoverBump& b) { return b.collider == bump.collider; };
  if (auto it = std::find_if(bumps.begin(), bumps.end(), same); it != bumps.end())
    it->push += bump.push;
  else
    bumps.push_back(bump);
}

// `motion` without its part along `normal`.
btVector3 flatten(const btVector3& motion, const btVector3& normal) {
  return motion - normal * motion.dot(normal);
}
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
  const float across = std::hypot(displacement.x, displacement.z);
  // A broken velocity upstream must not carry the capsule off to nowhere.
  if (!std::isfinite(across) || !std::isfinite(displacement.y)) return {center, wasGrounded, {}};
  const int pieces = std::clamp(static_cast<int>(std::ceil(across / kLongestPiece)), 1, kMaxPieces);
  MoveResult result{center, wasGrounded, {}};
  for (int i = 0; i < pieces; ++i) {
    const MoveResult piece =
        movePiece(result.center, displacement / static_cast<float>(pieces), result.grounded);
    result.center = piece.center;
    result.grounded = piece.grounded;
    for (const MoverBump& bump : piece.bumps) addBump(result.bumps, bump);
  }
  return result;
}

MoveResult CapsuleMover::movePiece(const glm::vec3& center, const glm::vec3& displacement,
                                   bool wasGrounded) const {
  const bool rising = displacement.y > 0.0f;
  const btScalar rise = std::max(displacement.y, 0.0f);
  const btScalar fall = std::max(-displacement.y, 0.0f);
  const btVector3 start = pushOut(toBt(center));
  const Stride stride{btVector3(displacement.x, 0, displacement.z), start};

  // The step height only counts when starting on the ground.
  const btScalar lift = (wasGrounded ? settings_.stepOffset : 0.0f) + rise;
  const btVector3 lifted = sweep(start, kUp * lift).position;
  const btScalar stepLift = std::max(lifted.y() - start.y() - rise, btScalar(0));
  // Follows a drop of a full step below the feet, past the skin it keeps.
  const btScalar snap =
      wasGrounded && !rising ? settings_.stepOffset + 2 * settings_.skinWidth : 0.0f;

  MoveResult result;
  Landing landing =
      land(slideAcross(lifted, stride.across, result.bumps), stepLift + fall, snap, stride);
  // A step that comes down on ground too steep to stand on, even on the way,
  // was no step: the same move without the lift, so what it met is a wall.
  if (landing.steep && stepLift > 0) {
    result.bumps.clear();
    landing = land(slideAcross(start, stride.across, result.bumps), fall, snap, stride);
  }
  result.center = toGlm(landing.position);
  result.grounded = !rising && (landing.standing || standsOn(landing.position, stride));
  return result;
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

// Out of whatever it overlaps, the shortest way, the deepest overlap first.
btVector3 CapsuleMover::pushOut(const btVector3& center) const {
  btVector3 position = center;
  for (int i = 0; i < kMaxPushOuts; ++i) {
    const std::optional<btVector3> way = queries_.deepestOverlap(*capsule_, position, filter_);
    if (!way) break;
    position += *way + way->normalized() * settings_.skinWidth;
  }
  return position;
}

// Horizontal movement: whatever it meets is a wall (steps and walkable
// slopes are taken by the lift and the drop), the rest of the move slides
// along it, and what it runs into goes to `bumps`.
btVector3 CapsuleMover::slideAcross(const btVector3& from, const btVector3& motion,
                                    std::vector<MoverBump>& bumps) const {
  btVector3 position = from;
  btVector3 remaining = motion;
  for (int i = 0; i < kMaxSlides && remaining.length() > kTinyMove; ++i) {
    const Sweep step = sweep(position, remaining);
    remaining -= step.position - position;
    position = step.position;
    if (!step.hit) break;
    btVector3 wall(step.hit->normal.x(), 0, step.hit->normal.z());
    if (wall.length2() < kTinyMove) break;
    wall.normalize();
    const btScalar into = -motion.dot(wall);
    if (step.hit->collider && into > 0) addBump(bumps, {step.hit->collider, toGlm(-wall * into)});
    remaining = flatten(remaining, wall);
  }
  return position;
}

// Comes down by `drop`, and by up to `snap` more onto ground it can stand on.
// Ground too steep to stand on (or an edge it is not walking onto) slides
// it down and off, and it goes on down from there.
CapsuleMover::Landing CapsuleMover::land(const btVector3& from, btScalar drop, btScalar snap,
                                         const Stride& stride) const {
  Landing landing{from};
  btVector3& position = landing.position;
  const auto left = [&] { return drop + snap - (from.y() - position.y()); };
  for (int i = 0; i < kMaxSlides; ++i) {
    const Sweep down = sweep(position, -kUp * left());
    if (!down.hit) {
      position -= kUp * std::max(drop - (from.y() - position.y()), btScalar(0));
      return landing;
    }
    position = down.position;
    landing.standing = standable(*down.hit, stride);
    if (landing.standing) return landing;
    landing.steep = true;
    const Sweep along = sweep(position, flatten(-kUp * left(), down.hit->normal));
    position = along.position;
    landing.standing = along.hit && standable(*along.hit, stride);
    if (landing.standing) return landing;
  }
  return landing;
}

// A short sweep of the whole capsule, so an edge under any part of its
// bottom counts.
std::optional<QueryHit> CapsuleMover::groundUnder(const btVector3& center) const {
  return sweep(center, -kUp * (settings_.skinWidth * 2)).hit;
}

// Where its feet are held: the contact point under it, else its bottom.
btScalar CapsuleMover::groundHeight(const btVector3& center) const {
  const btScalar bottom = center.y() - settings_.height * 0.5f;
  const std::optional<QueryHit> ground = groundUnder(center);
  return ground ? std::max(ground->point.y(), bottom) : bottom;
}

bool CapsuleMover::standsOn(const btVector3& center, const Stride& stride) const {
  const std::optional<QueryHit> ground = groundUnder(center);
  return ground && standable(*ground, stride);
}

// Ground it can stand on: not steeper than the limit, or the nosing of a step
// it is walking onto (the surface just past the contact point is flat and no
// higher than a step).
bool CapsuleMover::standable(const QueryHit& hit, const Stride& stride) const {
  if (walkable(hit.normal)) return true;
  btVector3 inward(-hit.normal.x(), 0, -hit.normal.z());
  if (inward.length2() < kTinyMove || inward.dot(stride.across) <= 0) return false;
  const btVector3 probe = hit.point + inward.normalized() * kProbeInset;
  // From inside the capsule, as Bullet puts the contact point only roughly on the edge.
  const std::optional<QueryHit> surface =
      queries_.ray(probe + kUp * settings_.radius, probe - kUp * kProbeInset, filter_);
  return surface && walkable(surface->normal) &&
         surface->point.y() <=
             groundHeight(stride.start) + settings_.stepOffset + 2 * settings_.skinWidth;
}

}  // namespace hc
