#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/World.h"

namespace hc {

class Animator;
class CharacterController;
class Input;
class TypeRegistry;

// The player's first-person controller: walking, running, jumping and
// gravity through the capsule mover, looking around (body yaw, camera
// pitch), and the hands' animation parameters for the held item's pose.
//
// Axes: +y up, -z forward, +x right. A positive rotationX looks down, which
// is a pitch of -rotationX about +x; a positive "Mouse X" turns the body to
// the right, which is a negative turn about +y.
class SC_FPSController : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<SC_FPSController> instance;

  float walkingSpeed = 7.5f;
  float runningSpeed = 11.5f;
  float jumpSpeed = 8.0f;
  float gravity = 20.0f;
  Handle<GameObject> playerCamera;
  float lookSpeed = 2.0f;
  float lookXLimit = 45.0f;
  Handle<CharacterController> characterController;
  glm::vec3 moveDirection{0.0f};
  float rotationX = 0.0f;
  bool canMove = true;
  Handle<Animator> anim;

  // Which family of hand animations plays; the first true one in the order
  // NoItem, Apple, Gun, FryPan, Torch, OilSpray wins.
  bool NoItemPose = true;
  bool ApplePose = false;
  bool FryPanPose = false;
  bool GunPose = false;
  bool TorchPose = false;
  bool OilSprayPose = false;

  bool HandObjectThrow = false;
  bool isFryPanInHand = false;
  bool isRunning = false;

  void Start() override;
  void Update() override;

  // Footstep sound while running; nothing starts it yet.
  Sequence StartFootSteps();

 private:
  void animateHands(float forwardInput, float sideInput);
  void readHandKeys();
  void applyVerticalSpeed(float previousVerticalSpeed, float dt);
  void look();
  bool grounded() const;

  Input* input_ = nullptr;
};

}  // namespace hc
