/*
 * Turns the follower to the player each frame and chooses a pose by distance and by numm. Within
 * AllowDistance it idles; farther away it steps towards the player or, while numm is 1 or 2, waves
 * on the spot. CheckKid drives the change: a counted call tightens AllowDistance at once and
 * raises numm after a delay.
 */
#include "game/neighbour/PlayerFollower.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"

namespace hc {
namespace {

constexpr float kCloseDistance = 0.7f;
constexpr double kGoodbyeDelay = 2.0;
constexpr std::int32_t kCountedChecks = 2;

}  // namespace

void PlayerFollower::Start() {
  instance = this;
}

void PlayerFollower::animate(bool run, bool idle, bool bye) const {
  const GameObject* npc = TheNpc.get();
  const Handle<Animator> animator = npc ? npc->GetComponent<Animator>() : nullptr;
  SetBool(animator, "run", run);
  SetBool(animator, "idle", idle);
  SetBool(animator, "bye", bye);
}

void PlayerFollower::Update() {
  const GameObject* player = ThePlayer.get();
  if (!player) return;
  const glm::vec3 goal = player->transform().position();
  transform().lookAt(goal);
  // This test comes before the one on numm, so the wave shows only while the player is out of
  // range.
  if (glm::distance(transform().position(), goal) <= AllowDistance) {
    currentfollow_Speed = 0.0f;
    animate(false, true, false);
    return;
  }
  world().log().write("Im Running");
  currentfollow_Speed = FollowSpeed;
  if (numm == 1 || numm == 2) {
    animate(false, false, true);
  } else {
    animate(true, false, false);
    transform().setPosition(moveTowards(transform().position(), goal, currentfollow_Speed));
  }
  world().log().write("Im Running1");
}

void PlayerFollower::CheckKid() {
  // The calls that find num at 0 and 1 pass, and the third finds 2 and returns. At most two
  // sequences therefore start, which keeps numm from passing 2.
  if (num++ >= kCountedChecks) return;
  AllowDistance = kCloseDistance;
  StartSequence(AllowThisObject());
}

Sequence PlayerFollower::AllowThisObject() {
  co_await Wait(kGoodbyeDelay);
  ++numm;
}

void PlayerFollower::registerType(TypeRegistry& r) {
  r.add<PlayerFollower>("PlayerFollower")
      .field("ThePlayer", &PlayerFollower::ThePlayer)
      .field("AllowDistance", &PlayerFollower::AllowDistance)
      .field("TheNpc", &PlayerFollower::TheNpc)
      .field("FollowSpeed", &PlayerFollower::FollowSpeed)
      .readOnly("currentfollow_Speed", &PlayerFollower::currentFollowSpeed)
      .readOnly("num", &PlayerFollower::checks)
      .readOnly("numm", &PlayerFollower::goodbyes)
      .method("CheckKid", &PlayerFollower::CheckKid)
      .method("setEnabled", &PlayerFollower::setEnabled);
}

}  // namespace hc
