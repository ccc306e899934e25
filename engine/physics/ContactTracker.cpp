#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <functional>

#include "engine/runtime/GameObject.h"

namespace hc {

ContactTracker::Key ContactTracker::keyOf(const IdentityPair& p) {
  const Component* a = p.a;
  const Component* b = p.b;
  return std::less<const Component*>()(a, b) ? Key{a, b} : Key{b, a};
}

void ContactTracker::PairSet::assign(const std::vector<IdentityPair>& found) {
  pairs = found;
  keys.clear();
  for (const IdentityPair& p : pairs) keys.insert(keyOf(p));
}

void ContactTracker::PairSet::forget(const Component* identity) {
  std::erase_if(pairs, [&](const IdentityPair& p) { return p.a == identity || p.b == identity; });
  std::erase_if(keys, [&](const Key& k) { return k.first == identity || k.second == identity; });
}

void ContactTracker::forget(const Component* identity) {
  overlaps_.forget(identity);
  contacts_.forget(identity);
}

std::vector<PhysicsEvent> ContactTracker::update(const std::vector<IdentityPair>& overlaps,
                                                 const std::vector<IdentityPair>& contacts) {
  using Type = PhysicsEvent::Type;
  std::vector<PhysicsEvent> events;
  auto emit = [&](Type type, const IdentityPair& p) { events.push_back({type, p.a, p.b}); };
  PairSet now;
  now.assign(overlaps);
  for (const IdentityPair& p : overlaps) {
    if (!overlaps_.contains(p)) emit(Type::TriggerEnter, p);
    emit(Type::TriggerStay, p);
  }
  for (const IdentityPair& p : overlaps_.pairs)
    if (!now.contains(p)) emit(Type::TriggerExit, p);
  overlaps_ = std::move(now);

  for (const IdentityPair& p : contacts)
    if (!contacts_.contains(p)) emit(Type::CollisionEnter, p);
  contacts_.assign(contacts);
  return events;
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
    if (!bothLive(e)) return;
    if (c && c->isActiveAndEnabled()) call(*c, e.type, other);
  }
}

}  // namespace

void deliver(const PhysicsEvent& event) {
  if (!bothLive(event)) return;
  Handle<GameObject> a = &event.a->gameObject();
  Handle<GameObject> b = &event.b->gameObject();
  sendTo(event, *a, *b);
  if (GameObject* objectA = a.get(); objectA && b) sendTo(event, *b, *objectA);
}

}  // namespace hc
