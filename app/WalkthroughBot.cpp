#include "app/WalkthroughBot.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/core/GameManager.h"
#include "game/player/SC_FPSController.h"

namespace hc {
namespace {

constexpr float kArrived = 0.35f;       // metres, across the ground, from the target
constexpr float kArrivedHeight = 1.0f;  // metres up or down: the same floor
constexpr float kReach = 1.5f;          // metres from an object the player may stop
constexpr float kReachHeight = 2.0f;    // metres below or above it: not the floor under it
constexpr float kShoulderRoom = 0.15f;  // metres more than the mesh keeps from walls
constexpr float kCornerPassed = 0.25f;  // metres: a corner this near is behind the player
constexpr float kSlowDownFrom = 1.5f;   // metres before the target the stick eases off
constexpr float kSlowestStick = 0.2f;   // deflection while easing off
constexpr float kTurnSpeed = 360.0f;    // degrees per second a hand turns the mouse at most
constexpr float kFollow = 0.5f;         // share of the turn still to go made in one frame
constexpr float kAimed = 1.0f;          // degrees off a point that counts as looking at it
constexpr float kSightRange = 100.0f;   // metres the view ray reaches
constexpr float kDegrees = 57.29578f;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

std::string pointText(const glm::vec3& p) {
  std::ostringstream out;
  out.precision(2);
  out << std::fixed << "[" << p.x << ", " << p.y << ", " << p.z << "]";
  return out.str();
}

// Heading clockwise from -z seen from above, so a turn to the right is positive.
float headingOf(const glm::vec3& d) {
  return std::atan2(d.x, -d.z) * kDegrees;
}
float elevationOf(const glm::vec3& d) {
  const float length = glm::length(d);
  return length > 0.0f ? std::asin(std::clamp(d.y / length, -1.0f, 1.0f)) * kDegrees : 0.0f;
}
float wrapDegrees(float a) {
  return std::remainder(a, 360.0f);
}

glm::vec3 flat(const glm::vec3& v) {
  return {v.x, 0.0f, v.z};
}

bool hasSolidCollider(const GameObject& object) {
  const auto colliders = object.GetComponentsInChildren<Collider>();
  return std::any_of(colliders.begin(), colliders.end(),
                     [](const Collider* c) { return !c->isTrigger; });
}

bool isWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

// The level has ended or the game has taken the player out of play (caught):
// whatever the player was doing stops there, and the next line tells.
bool playEnded() {
  const GameManager* manager = GameManager::instance.get();
  if (manager && (manager->completed() || manager->over())) return true;
  const SC_FPSController* player = SC_FPSController::instance.get();
  return player && !player->gameObject().activeInHierarchy();
}

}  // namespace

float WalkthroughBot::AxisFeel::command(float degreesWanted, float mostDegrees) const {
  return std::clamp(degreesWanted, -mostDegrees, mostDegrees) / degreesPerUnit;
}

// Only a turn the way the hand moved teaches anything: at the end of the
// view's tilt, or while the game holds the view, nothing is learnt.
void WalkthroughBot::AxisFeel::learn(float sent, float degreesSeen) {
  constexpr float kLeastSent = 1e-3f, kLeastSeen = 1e-3f;
  if (std::abs(sent) < kLeastSent || std::abs(degreesSeen) < kLeastSeen || sent * degreesSeen < 0)
    return;
  degreesPerUnit = std::clamp(0.5f * (degreesPerUnit + degreesSeen / sent), 0.01f, 100.0f);
}

WalkthroughBot::WalkthroughBot(Game& game, std::function<void()> stepFrame, double frameStep,
                               std::uint64_t maxFrames)
    : game_(game), stepFrame_(std::move(stepFrame)), frameStep_(frameStep), maxFrames_(maxFrames) {}

WalkthroughBot::Target WalkthroughBot::parseTarget(const std::string& text) const {
  Target target{text};
  if (text.find(',') == std::string::npos) {
    target.object = game_.world().findPath(text);
    if (!target.object) fail("no object at \"" + text + "\"");
    if (!target.object->activeInHierarchy()) fail("\"" + text + "\" is not active in the scene");
    return target;
  }
  std::istringstream in(text);
  std::string part;
  for (int i = 0; i < 3; ++i) {
    if (!std::getline(in, part, ',')) fail("a point is written x,y,z, got \"" + text + "\"");
    target.point[i] = requireNumber("the point", "a number", part, -1e6f, 1e6f);
  }
  if (std::getline(in, part, ',')) fail("a point is written x,y,z, got \"" + text + "\"");
  return target;
}

// Where to look: the middle of the object's collider (its own, else its first
// child's), else its origin.
glm::vec3 WalkthroughBot::aimPoint(const Target& target) const {
  if (!target.object) return target.point;
  if (const Collider* own = target.object->GetComponent<Collider>()) return own->worldCenter();
  const Collider* inChildren = target.object->GetComponentInChildren<Collider>();
  return inChildren ? inChildren->worldCenter() : target.object->transform().position();
}

WalkthroughBot::Sight WalkthroughBot::sight() const {
  const SC_FPSController* player = SC_FPSController::instance.get();
  if (!player || !player->gameObject().activeInHierarchy())
    fail("there is no player in play (no level is loaded, or the player was caught)");
  const Transform& body = player->transform();
  const GameObject* camera = player->playerCamera.get();
  const Transform& view = camera ? camera->transform() : body;
  return {body.position(), view.position(), view.forward()};
}

void WalkthroughBot::lookFrame(const glm::vec3& direction, float moveSide, float moveForward) {
  const Sight before = sight();
  const float most = kTurnSpeed * static_cast<float>(frameStep_);
  const float turn =
      turn_.command(kFollow * wrapDegrees(headingOf(direction) - headingOf(before.forward)), most);
  const float tilt =
      tilt_.command(kFollow * (elevationOf(direction) - elevationOf(before.forward)), most);
  ScriptedInput& hands = game_.input().scripted();
  hands.setAxis(Axis::MouseX, turn);
  hands.setAxis(Axis::MouseY, tilt);
  hands.setAxis(Axis::Horizontal, moveSide);
  hands.setAxis(Axis::Vertical, moveForward);
  stepFrame_();
  if (playEnded()) return;
  const Sight after = sight();
  turn_.learn(turn, wrapDegrees(headingOf(after.forward) - headingOf(before.forward)));
  tilt_.learn(tilt, elevationOf(after.forward) - elevationOf(before.forward));
}

void WalkthroughBot::letGo() {
  ScriptedInput& hands = game_.input().scripted();
  for (Axis a : {Axis::MouseX, Axis::MouseY, Axis::Horizontal, Axis::Vertical})
    hands.setAxis(a, 0.0f);
}

std::string WalkthroughBot::whereThePlayerIs(const glm::vec3& from) const {
  const glm::vec3 feet = sight().feet;
  std::ostringstream out;
  out.precision(2);
  out << std::fixed << "the player stands at " << pointText(feet) << ", "
      << glm::length(flat(from - feet)) << " m from " << pointText(from);
  return out.str();
}

// How long the player has not got anywhere: what a stuck walk reports.
class WalkthroughBot::StandingStill {
 public:
  StandingStill(const World& world, const glm::vec3& feet)
      : world_(world), since_(world.time().time()), at_(feet) {}
  void saw(const glm::vec3& feet) {
    if (glm::distance(feet, at_) < kMoved) return;
    at_ = feet;
    since_ = world_.time().time();
  }
  std::string report() const {
    const double seconds = world_.time().time() - since_;
    if (seconds < kStuck) return "";
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << " (stuck there for the last " << seconds << " s)";
    return out.str();
  }

 private:
  static constexpr float kMoved = 0.1f;  // metres
  static constexpr double kStuck = 1.0;  // seconds
  const World& world_;
  double since_;
  glm::vec3 at_;
};

// Whatever way a command ends, the hands leave the stick and the mouse.
class WalkthroughBot::HandsOff {
 public:
  explicit HandsOff(WalkthroughBot& bot) : bot_(bot) {}
  ~HandsOff() { bot_.letGo(); }

 private:
  WalkthroughBot& bot_;
};

std::string WalkthroughBot::secondsText(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

void WalkthroughBot::walkTo(const std::string& text, double timeLimit) {
  const Target target = parseTarget(text);
  const auto* nav = game_.world().service<NavigationSystem>();
  if (!nav || !nav->mesh()) fail("the scene has no navigation mesh to walk on");
  const auto goalNow = [&] {
    const glm::vec3 at = target.object ? target.object->transform().position() : target.point;
    const auto onMesh = nav->nearestPoint(at, nav->settings().destinationSearchDistance);
    if (!onMesh) fail(text + " " + pointText(at) + " is not near ground the player can walk on");
    return *onMesh;
  };
  // An object is walked up to, as near as the ground goes within reach (a
  // sofa's seat is not the floor); a point is a place to stand on.
  const auto wayNow = [&](glm::vec3& goal) {
    goal = goalNow();
    NavPath path = nav->path(sight().feet, goal, navAreaFlag(0), kShoulderRoom);
    const glm::vec3 shortOf = path.corners.empty() ? glm::vec3(0.0f) : path.corners.back() - goal;
    const bool nearEnough = !path.corners.empty() && target.object &&
                            glm::length(flat(shortOf)) <= kReach &&
                            std::abs(shortOf.y) <= kReachHeight;
    if (!path.complete && !nearEnough)
      fail("there is no way on foot to " + text + "; " + whereThePlayerIs(goal));
    goal = path.corners.back();
    return path;
  };
  glm::vec3 goal = goalNow();
  NavPath path;
  StandingStill still(game_.world(), sight().feet);
  const auto arrived = [&] {
    if (playEnded()) return true;
    path = wayNow(goal);
    const glm::vec3 feet = sight().feet;
    still.saw(feet);
    const glm::vec3 away = goal - feet;
    return glm::length(flat(away)) <= kArrived && std::abs(away.y) <= kArrivedHeight;
  };
  const auto walk = [&] { walkFrame(path, goal); };
  const HandsOff hands(*this);
  if (!playUntil(game_.world(), walk, timeLimit, maxFrames_, arrived))
    fail("did not arrive at " + text + " within " + secondsText(timeLimit) + " s; " +
         whereThePlayerIs(goal) + still.report());
}

// The stick points the way to the next corner of the path, easing off near
// the end; the view turns to look where the player is going.
void WalkthroughBot::walkFrame(const NavPath& path, const glm::vec3& goal) {
  const Sight seen = sight();
  glm::vec3 corner = path.corners.back();
  for (const glm::vec3& c : path.corners)
    if (glm::length(flat(c - seen.feet)) > kCornerPassed) {
      corner = c;
      break;
    }
  const glm::vec3 way = flat(corner - seen.feet);
  const glm::vec3 wayAhead = glm::length(way) > 0.0f ? glm::normalize(way) : way;
  glm::vec3 ahead = flat(seen.forward);
  ahead = glm::length(ahead) > 0.0f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, -1.0f);
  const glm::vec3 right{-ahead.z, 0.0f, ahead.x};
  const float stick =
      std::clamp(glm::length(flat(goal - seen.feet)) / kSlowDownFrom, kSlowestStick, 1.0f);
  const glm::vec3 eyeAboveCorner = corner + (seen.eye - seen.feet);
  lookFrame(eyeAboveCorner - seen.eye, stick * glm::dot(wayAhead, right),
            stick * glm::dot(wayAhead, ahead));
}

void WalkthroughBot::lookAt(const std::string& text, double timeLimit) {
  const Target target = parseTarget(text);
  const auto aimed = [&] { return playEnded() || viewIsOn(target); };
  const auto turn = [&] { lookFrame(aimPoint(target) - sight().eye, 0.0f, 0.0f); };
  const HandsOff hands(*this);
  if (!playUntil(game_.world(), turn, timeLimit, maxFrames_, aimed))
    fail("the view did not come onto " + text + " within " + secondsText(timeLimit) +
         " s; its ray hits " + whatTheViewHits());
}

std::optional<RaycastHit> WalkthroughBot::viewRay() const {
  const Sight seen = sight();
  const auto* physics = game_.world().service<PhysicsWorld>();
  if (!physics) return std::nullopt;
  const int playerLayer = SC_FPSController::instance.get()->gameObject().layer();
  return physics->Raycast(seen.eye, seen.forward, kSightRange,
                          kDefaultRaycastLayers & ~Layers::mask(playerLayer));
}

// On a solid object when the view ray hits it; on a point when the view
// points at it; on something rays pass through (the neighbour's trigger
// capsule) when the view points at its middle and nothing nearer is in the way.
bool WalkthroughBot::viewIsOn(const Target& target) const {
  const auto hit = viewRay();
  if (target.object && hasSolidCollider(*target.object))
    return hit && isWithin(hit->gameObject, *target.object);
  const Sight seen = sight();
  const glm::vec3 toAim = aimPoint(target) - seen.eye;
  const float distance = glm::length(toAim);
  const bool pointsAtIt =
      distance > 0.0f && glm::dot(toAim / distance, seen.forward) >= std::cos(kAimed / kDegrees);
  const bool inTheWay = target.object && hit && hit->distance + kArrived < distance;
  return pointsAtIt && !inTheWay;
}

std::string WalkthroughBot::whatTheViewHits() const {
  const auto hit = viewRay();
  if (!hit) return "nothing";
  const std::string what = hit->gameObject ? "\"" + hit->gameObject->path() + "\"" : "a character";
  return what + " at " + pointText(hit->point);
}

}  // namespace hc
