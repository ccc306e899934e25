#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace hc {

class Game;
class GameObject;
struct NavPath;
struct RaycastHit;

// The person at the controls of a walkthrough: walks with the movement axes
// ("Horizontal", "Vertical") and looks around with the look axes ("Mouse X",
// "Mouse Y"), as a stick and a mouse would. It moves nothing itself and sets
// no state; to decide how to move the axes it reads only what a player sees:
// where the player stands and which way the view points.
//
// A TARGET is an object path or a point written x,y,z. Failures throw
// std::runtime_error with what went wrong and where the player is.
class WalkthroughBot {
 public:
  // `stepFrame` plays one frame of `frameStep` seconds; a command fails after
  // `maxFrames` frames in which game time did not move.
  WalkthroughBot(Game& game, std::function<void()> stepFrame, double frameStep,
                 std::uint64_t maxFrames);

  // Walks along the navigation mesh (over ground, not the neighbour's links)
  // until the player stands at the target, within `timeLimit` seconds of
  // game time.
  void walkTo(const std::string& target, double timeLimit);
  // Turns the view until its ray hits the target object (for a point: points
  // at it), within `timeLimit` seconds of game time.
  void lookAt(const std::string& target, double timeLimit);

 private:
  class HandsOff;
  class StandingStill;
  struct Sight {
    glm::vec3 feet, eye, forward;
  };
  // How far one unit of a look axis turns the view, in degrees: learnt from
  // what the view did, as a person gets the feel of a mouse.
  struct AxisFeel {
    float degreesPerUnit = 1.0f;
    float command(float degreesWanted, float mostDegrees) const;
    void learn(float sent, float degreesSeen);
  };
  struct Target {
    std::string text;
    GameObject* object = nullptr;
    glm::vec3 point{0.0f};
  };

  Target parseTarget(const std::string& text) const;
  glm::vec3 aimPoint(const Target& target) const;
  Sight sight() const;
  void walkFrame(const NavPath& path, const glm::vec3& goal);
  // One frame with the stick at (moveSide, moveForward) and the look axes
  // turning the view towards `direction`.
  void lookFrame(const glm::vec3& direction, float moveSide, float moveForward);
  std::optional<RaycastHit> viewRay() const;
  bool viewIsOn(const Target& target) const;
  std::string whatTheViewHits() const;
  void letGo();
  std::string whereThePlayerIs(const glm::vec3& from) const;
  static std::string secondsText(double seconds);

  Game& game_;
  std::function<void()> stepFrame_;
  double frameStep_;
  std::uint64_t maxFrames_;
  AxisFeel turn_, tilt_;
};

}  // namespace hc
