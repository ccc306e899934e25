#include "game/player/PlayerTypes.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/player/SC_FPSController.h"

namespace hc {

void registerPlayerTypes(TypeRegistry& r) {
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
