#pragma once

#include <vector>

#include "engine/physics/ContactScan.h"
#include "engine/runtime/Handle.h"

namespace hc {

struct PhysicsEvent {
  enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  Type type;
  Handle<Component> a;  // physics identities; the trigger first for trigger events
  Handle<Component> b;
};

// Turns each step's overlaps and contacts into events by comparing them with
// the step before: Enter on the first step of an overlap, Stay on every step
// it holds (the first one included, after Enter), Exit on the step after it
// ended. A pair whose member stops being live is forgotten without an Exit.
class ContactTracker {
 public:
  // The events stay valid until the next update.
  const std::vector<PhysicsEvent>& update(const std::vector<IdentityPair>& overlaps,
                                          const std::vector<IdentityPair>& contacts);
  void forget(const Component* identity);

 private:
  // In the order found, so runs repeat.
  PairSet overlaps_;
  PairSet contacts_;
  PairSet nowOverlapping_;  // only during update; kept for its storage
  std::vector<PhysicsEvent> events_;
};

// Calls the event's callback on the live components of both objects, each with
// the other object; skipped once either side is no longer live.
void deliver(const PhysicsEvent& event);

}  // namespace hc
