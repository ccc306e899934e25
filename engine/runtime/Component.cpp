#include "engine/runtime/Component.h"

#include "engine/runtime/World.h"

namespace hc {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

World& Component::world() const {
  return *owner_->world();
}

void Component::StartSequence(Sequence sequence) {
  World* w = owner_->world();
  if (!w) return;
  // An object that is not active in the scene runs none of it, not even the
  // steps before the first wait.
  if (!owner_->activeInHierarchy()) {
    w->log().warning("sequence not started: " + owner_->path() + " is inactive");
    return;
  }
  w->sequences().adopt(*this, std::move(sequence), w->time().time());
}

void Component::setEnabledState(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World* w = owner_ ? owner_->world() : nullptr;
  if (!w) return;
  if (enabled) {
    if (owner_->activeInHierarchy()) w->awakeAndEnable(*this);
  } else if (live_) {
    w->goDead(*this);
  }
}

}  // namespace hc
