/*
 * Enabling tells the world's Input service that the controls are shown and remembers it, so
 * disabling reports to the same object; without that service both do nothing.
 */
#include "engine/input/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

void TouchControls::OnEnable() {
  shownOn_ = world().service<Input>();
  if (shownOn_) shownOn_->controlsShown();
}

void TouchControls::OnDisable() {
  if (shownOn_) shownOn_->controlsHidden();
  shownOn_ = nullptr;
}

void TouchControls::registerType(TypeRegistry& r) {
  r.add<TouchControls>("TouchControls");
}

}  // namespace hc
