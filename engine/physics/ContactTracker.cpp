/*
 * Compares this step's pairs with the remembered ones to make events, then hands each event to the
 * components on both sides. Callbacks can destroy or disable things, so delivery goes through
 * handles and looks again before each call.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/runtime/GameObject.h"

namespace hc {

void ContactTracker::forget(const Component* identity) {
  overlaps_.forget(identity);
  contacts_.forget(identity);
}

const std::vector<PhysicsEvent>& ContactTracker::update(const std::vector<IdentityPair>& overlaps,
                                                        const std::vector<IdentityPair>& contacts) {
  using Type = PhysicsEvent::Type;
  events_.clear();
  auto emit = [&](Type type, const IdentityPair& p) { events_.push_back({type, p.a, p.b}); };
  nowOverlapping_.assign(overlaps);
  // Each list should name a pair once, since a repeat here would repeat its events.
  for (const IdentityPair& p : overlaps) {
    if (!overlaps_.contains(p)) emit(Type::TriggerEnter, p);
    emit(Type::TriggerStay, p);
  }
  for (const IdentityPair& p : overlaps_.pairs)
    if (!nowOverlapping_.contains(p)) emit(Type::TriggerExit, p);
  // The swap comes after the Exit pass, which still needs the previous step's pairs. With A held
  // before and B found now, the events are B Enter, B Stay, A Exit.
  overlaps_.swap(nowOverlapping_);

  for (const IdentityPair& p : contacts)
    if (!contacts_.contains(p)) emit(Type::CollisionEnter, p);
  // Stored only after the comparison; otherwise no contact would ever look new.
  contacts_.assign(contacts);
  return events_;
}

namespace {

bool bothLive(const PhysicsEvent& e) {
  const Component* a = e.a.get();
  const Component* b = e.b.get();
  return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
}

void call(Component& c, PhysicsEvent::Type type, GameObject& other) {
  switch (type) {
    case PhysicsEvent::Type::TriggerEnter:
      c.OnTriggerEnter(other);
      break;
    case PhysicsEvent::Type::TriggerStay:
      c.OnTriggerStay(other);
      break;
    case PhysicsEvent::Type::TriggerExit:
      c.OnTriggerExit(other);
      break;
    case PhysicsEvent::Type::CollisionEnter:
      c.OnCollisionEnter(other);
      break;
  }
}

// A callback may switch things off or add components, so the list is copied
// and each call checks again that both sides are still live.
void sendTo(const PhysicsEvent& e, GameObject& target, GameObject& other) {
  std::vector<Handle<Component>> components;
  for (const auto& c : target.components()) components.emplace_back(c.get());
  for (const Handle<Component>& h : components) {
    Component* c = h.get();
    // Stops the whole round, since the event itself no longer holds.
    if (!bothLive(e)) return;
    if (c && c->isActiveAndEnabled()) call(*c, e.type, other);
  }
}

}  // namespace

void deliver(const PhysicsEvent& event) {
  if (!bothLive(event)) return;
  // Taken before any callback runs, because the first round may destroy either object.
  Handle<GameObject> a = &event.a->gameObject();
  Handle<GameObject> b = &event.b->gameObject();
  sendTo(event, *a, *b);
  if (GameObject* objectA = a.get(); objectA && b) sendTo(event, *b, *objectA);
}

}  // namespace hc
