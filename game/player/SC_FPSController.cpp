/*
 * Moves the player once per frame from input, poses the hands and turns the view. Update first
 * builds a horizontal velocity, then sets hand parameters, settles the vertical speed, makes a
 * single Move and looks around last. The pose flags and HandObjectThrow are public state through
 * which other components steer the hands; moveDirection.y carries the fall or jump from one frame
 * to the next.
 */
#include "game/player/SC_FPSController.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "game/player/HandAnimation.h"

namespace hc {
namespace {

constexpr double kFootStepDelay = 5.0;

std::optional<HandPose> firstPose(const SC_FPSController& c) {
  if (c.NoItemPose) return HandPose::NoItem;
  if (c.ApplePose) return HandPose::Apple;
  if (c.GunPose) return HandPose::Gun;
  if (c.FryPanPose) return HandPose::FryPan;
  if (c.TorchPose) return HandPose::Torch;
  if (c.OilSprayPose) return HandPose::OilSpray;
  // With no flag set, animateHands returns early and the pose parameters stay as they were.
  return std::nullopt;
}

}  // namespace

void SC_FPSController::Start() {
  instance = this;
  characterController = GetComponent<CharacterController>();
  input_ = world().service<Input>();
}

bool SC_FPSController::grounded() const {
  const CharacterController* mover = characterController.get();
  // Without a mover the player counts as airborne, so a jump can't start.
  return mover && mover->isGrounded();
}

void SC_FPSController::Update() {
  if (!input_) return;
  const float dt = world().time().deltaTime();
  const glm::vec3 forward = transform().forward();
  const glm::vec3 right = transform().right();

  isRunning = input_->held(VirtualKey::LeftShift);
  float forwardInput = 0.0f, sideInput = 0.0f;
  // With canMove off, walking, jumping and looking stop, but gravity and the hand keys still work.
  if (canMove) {
    const float speed = isRunning ? runningSpeed : walkingSpeed;
    // The axes are scaled separately and the sum is not normalised: walking at 7.5 with both axes
    // at 1 gives about 10.6 units per second.
    forwardInput = speed * input_->axis(Axis::Vertical);
    sideInput = speed * input_->axis(Axis::Horizontal);
  }
  // Saved here because the next assignment overwrites the whole vector, including the vertical
  // speed built up so far.
  const float previousVerticalSpeed = moveDirection.y;
  moveDirection = forward * forwardInput + right * sideInput;

  animateHands(forwardInput, sideInput);
  readHandKeys();
  applyVerticalSpeed(previousVerticalSpeed, dt);
  if (CharacterController* mover = characterController.get()) mover->Move(moveDirection * dt);
  if (canMove) look();
}

void SC_FPSController::animateHands(float forwardInput, float sideInput) {
  const std::optional<HandPose> pose = firstPose(*this);
  if (!pose) return;
  // Moving along one axis runs both steps; the motion step comes last and wins.
  if (forwardInput == 0.0f || sideInput == 0.0f) playRestPose(anim, *pose, world().log());
  // Standing still runs just the rest step, and a diagonal just this one.
  if (forwardInput != 0.0f || sideInput != 0.0f) playMotionPose(anim, *pose, isRunning);
}

void SC_FPSController::readHandKeys() {
  if (input_->held(VirtualKey::T) && HandObjectThrow) {
    // Cleared before the test below, so the pan block is skipped in this same frame and can't set
    // its parameters over the throw. ThrowEventCall clears HandObjectThrow once the item has left.
    isFryPanInHand = false;
    SetBool(anim, "ThrowObjects", true);
    SetBool(anim, "ApplePoseIdle", false);
    SetBool(anim, "BubbleGunPoseIdle", false);
  }
  if (isFryPanInHand) {
    const bool hit = input_->buttonDown(InputButton::Fire1);
    SetBool(anim, "FryPanPoseIdle", !hit);
    SetBool(anim, "FryPanPoseHitting", hit);
  }
  if (input_->held(VirtualKey::O)) SetBool(anim, "ComeCallOneHand", true);
  if (input_->held(VirtualKey::I)) SetBool(anim, "ThumbDown", true);
}

// Grounded, the vertical speed is kept as it was on landing, which keeps the
// capsule pressed to the ground; holding jump jumps again on every landing.
void SC_FPSController::applyVerticalSpeed(float previousVerticalSpeed, float dt) {
  // Read before this frame's Move, so it tells how the last one ended. A jump therefore starts at
  // the full 8, and with a 0.02 s frame the next airborne frame gives 8 - 20 * 0.02 = 7.6.
  const bool onGround = grounded();
  if (input_->held(VirtualKey::Space) && canMove && onGround)
    moveDirection.y = jumpSpeed;
  else
    moveDirection.y = previousVerticalSpeed;
  if (!onGround) moveDirection.y -= gravity * dt;
}

// Per frame, not scaled by the frame time. The player's mouse sensitivity
// and invert-Y setting sit over the scene's look speed.
void SC_FPSController::look() {
  // Read every frame, so a changed setting acts on the next look; without the service the
  // PlayerSettings defaults apply.
  const Settings* settings = world().service<Settings>();
  const PlayerSettings chosen = settings ? PlayerSettings::read(*settings) : PlayerSettings{};
  const float speed = lookSpeed * chosen.mouseSensitivity;
  rotationX -= input_->axis(Axis::MouseY) * speed * (chosen.invertY ? -1.0f : 1.0f);
  // The stored angle itself is clamped, so pushing past the limit builds up no excess and turning
  // back responds at once. lookXLimit must not be negative, as std::clamp needs ordered bounds.
  rotationX = std::clamp(rotationX, -lookXLimit, lookXLimit);
  if (GameObject* camera = playerCamera.get())
    camera->transform().setLocalRotation(glm::angleAxis(glm::radians(-rotationX), kRight));
  const float yaw = input_->axis(Axis::MouseX) * speed;
  // Yaw is added to the body's rotation, whereas the camera's pitch is set outright from
  // rotationX.
  transform().rotateLocal(glm::angleAxis(glm::radians(-yaw), kUp));
}

Sequence SC_FPSController::StartFootSteps() {
  if (!isRunning) co_return;
  world().log().write("FootSteps");
  co_await Wait(kFootStepDelay);
  AudioSource::playOn(gameObject());
}

void SC_FPSController::registerType(TypeRegistry& r) {
  // characterController is not a field here because Start finds it on the same object.
  r.add<SC_FPSController>("SC_FPSController")
      .field("walkingSpeed", &SC_FPSController::walkingSpeed)
      .field("runningSpeed", &SC_FPSController::runningSpeed)
      .field("jumpSpeed", &SC_FPSController::jumpSpeed)
      .field("gravity", &SC_FPSController::gravity)
      .field("playerCamera", &SC_FPSController::playerCamera)
      .field("lookSpeed", &SC_FPSController::lookSpeed)
      .field("lookXLimit", &SC_FPSController::lookXLimit)
      .field("moveDirection", &SC_FPSController::moveDirection)
      .field("rotationX", &SC_FPSController::rotationX)
      .field("canMove", &SC_FPSController::canMove)
      .field("anim", &SC_FPSController::anim)
      .field("NoItemPose", &SC_FPSController::NoItemPose)
      .field("ApplePose", &SC_FPSController::ApplePose)
      .field("FryPanPose", &SC_FPSController::FryPanPose)
      .field("GunPose", &SC_FPSController::GunPose)
      .field("TorchPose", &SC_FPSController::TorchPose)
      .field("OilSprayPose", &SC_FPSController::OilSprayPose)
      .field("HandObjectThrow", &SC_FPSController::HandObjectThrow)
      .field("isFryPanInHand", &SC_FPSController::isFryPanInHand)
      .field("isRunning", &SC_FPSController::isRunning)
      .method("setEnabled", &SC_FPSController::setEnabled);
}

}  // namespace hc
