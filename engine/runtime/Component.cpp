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
  // The sequence has already run up to its first wait; an object that is not
  // (or no longer) active in the scene keeps none of it.
  if (!w || !owner_->activeInHierarchy()) return;
  w->sequences().adopt(*this, std::move(sequence), w->time().time());
}

void Component::StopAllSequences() {
  if (World* w = owner_->world()) w->sequences().stopAll(*this);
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
