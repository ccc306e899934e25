/*
 * Runs a small state machine over named parameters. Awake picks the starting state and removes
 * edges that cannot work; Update then adds the frame's time and takes at most one edge. Setters
 * and getters share one path: a name is looked up in the declared list of its kind, and its
 * position there indexes a separate value vector that grows on writes. Transitions test bools,
 * triggers and time, while floats are just stored and read back.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace hc {

// Pairs the word used in warnings with a pointer to the member list of declared names, so one
// lookup serves all three kinds through `this->*kind.names`.
struct Animator::Kind {
  const char* label;
  std::vector<std::string> Animator::*names;
};

const Animator::Kind Animator::kBool{"bool", &Animator::bools};
const Animator::Kind Animator::kTrigger{"trigger", &Animator::triggers};
const Animator::Kind Animator::kFloat{"float", &Animator::floats};

void Animator::Awake() {
  // Leaves `current_` empty, which Update takes to mean that there is no graph to run.
  if (states.empty()) return;
  current_ = defaultState.empty() ? states.front() : defaultState;
  if (!hasState(current_)) {
    warnOnce(current_, "Animator on " + gameObject().path() + " has no state \"" + current_ +
                           "\"; starting in \"" + states.front() + "\"");
    current_ = states.front();
  }
  dropBrokenTransitions();
}

void Animator::Update() {
  if (current_.empty()) return;
  // Time is added before the conditions are tested. With `after` 0.5 and frames of 0.25 s, a state
  // entered in one Update is left in the second one after it.
  timeInState_ += world().time().deltaTime();
  for (const AnimatorTransition& t : transitions) {
    if (canFire(t)) {
      fire(t);
      // Stops here because `fire` has changed the state; going on would chain several transitions
      // in one frame.
      return;
    }
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  // Values are kept as char because a `std::vector<bool>` cannot give out a pointer to an element.
  if (char* v = slot(kBool, boolValues_, name)) *v = value;
}
bool Animator::GetBool(std::string_view name) const {
  return read(kBool, boolValues_, name);
}
bool Animator::GetTrigger(std::string_view name) const {
  return read(kTrigger, triggerValues_, name);
}
void Animator::setTriggerTo(std::string_view name, bool set) {
  if (char* v = slot(kTrigger, triggerValues_, name)) *v = set;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = slot(kFloat, floatValues_, name)) *v = value;
}
float Animator::GetFloat(std::string_view name) const {
  return read(kFloat, floatValues_, name);
}

// Returns the first position of `name` in the list of its kind, or -1 after a warning. The other
// lists are searched just to word it: asking for "Walk" as a trigger when it is a bool reports no
// "trigger parameter", while a name in no list reports no "parameter".
int Animator::indexOf(const Kind& kind, std::string_view name) const {
  const auto& names = this->*kind.names;
  if (auto it = std::find(names.begin(), names.end(), name); it != names.end())
    return static_cast<int>(it - names.begin());
  const bool otherKind = std::ranges::any_of(std::array{&kBool, &kTrigger, &kFloat}, [&](auto* k) {
    return std::ranges::find(this->*k->names, name) != (this->*k->names).end();
  });
  const std::string label = otherKind ? std::string(kind.label) + " parameter" : "parameter";
  warnOnce(name, "Animator on " + gameObject().path() + " has no " + label + " \"" +
                     std::string(name) + "\"");
  return -1;
}

template <class V>
V* Animator::slot(const Kind& kind, std::vector<V>& values, std::string_view name) {
  const int i = indexOf(kind, name);
  if (i < 0) return nullptr;
  // Grows to the declared count, with new entries false or 0, and never shrinks. The pointer
  // returned below holds until the next resize, so callers write through it at once.
  values.resize(std::max(values.size(), (this->*kind.names).size()));
  return &values[static_cast<std::size_t>(i)];
}

// Being const, this does not grow the vector: a declared parameter that has no stored value yet
// reads as false or 0.
template <class V>
V Animator::read(const Kind& kind, const std::vector<V>& values, std::string_view name) const {
  const int i = indexOf(kind, name);
  return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)]
                                                               : V{};
}

void Animator::warnOnce(std::string_view name, const std::string& line) const {
  if (warned_.contains(name)) return;
  warned_.emplace(name);
  world().log().warning(line);
}

bool Animator::hasState(std::string_view name) const {
  return std::ranges::find(states, name) != states.end();
}

// Edits the public `transitions` list itself, so the edges left after Awake name known states and
// declared parameters.
void Animator::dropBrokenTransitions() {
  std::erase_if(transitions, [&](const AnimatorTransition& t) {
    const bool knownFrom = t.from == AnimatorTransition::kAnyState || hasState(t.from);
    if (!knownFrom || !hasState(t.to)) {
      world().log().warning("Animator on " + gameObject().path() + ": transition from \"" + t.from +
                            "\" to \"" + t.to + "\" names an unknown state");
      return true;
    }
    // Each lookup warns about an undeclared name once.
    return (!t.trigger.empty() && indexOf(kTrigger, t.trigger) < 0) ||
           (!t.boolName.empty() && indexOf(kBool, t.boolName) < 0);
  });
}

// An empty trigger or bool name is no condition. "Any" skips edges into the current state, but an
// edge that names the same state as both source and target can fire and restarts its timer.
bool Animator::canFire(const AnimatorTransition& t) const {
  const bool fromHere =
      t.from == current_ || (t.from == AnimatorTransition::kAnyState && t.to != current_);
  return fromHere && (t.trigger.empty() || GetTrigger(t.trigger)) &&
         (t.boolName.empty() || GetBool(t.boolName) == t.value) && timeInState_ >= t.after;
}

void Animator::fire(const AnimatorTransition& t) {
  // Clears just the trigger this edge names; others stay set and may fire an edge from a later
  // state.
  if (!t.trigger.empty()) ResetTrigger(t.trigger);
  current_ = t.to;
  timeInState_ = 0.0f;
}

// The walk starts at the object itself, so its own Animator wins over a parent's; null means that
// none was found up to the root.
Animator* AnimatorAbove(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Animator* animator = t->gameObject().GetComponent<Animator>()) return animator;
  return nullptr;
}

void SetBool(const Handle<Animator>& a, std::string_view name, bool value) {
  if (Animator* p = a.get()) p->SetBool(name, value);
}
void SetTrigger(const Handle<Animator>& a, std::string_view name) {
  if (Animator* p = a.get()) p->SetTrigger(name);
}
void ResetTrigger(const Handle<Animator>& a, std::string_view name) {
  if (Animator* p = a.get()) p->ResetTrigger(name);
}
void SetFloat(const Handle<Animator>& a, std::string_view name, float value) {
  if (Animator* p = a.get()) p->SetFloat(name, value);
}
bool GetBool(const Handle<Animator>& a, std::string_view name) {
  const Animator* p = a.get();
  return p && p->GetBool(name);
}
float GetFloat(const Handle<Animator>& a, std::string_view name) {
  const Animator* p = a.get();
  return p ? p->GetFloat(name) : 0.0f;
}

void Animator::registerType(TypeRegistry& r) {
  r.add<Animator>("Animator")
      .field("bools", &Animator::bools)
      .field("triggers", &Animator::triggers)
      .field("floats", &Animator::floats)
      .field("states", &Animator::states)
      .field("defaultState", &Animator::defaultState)
      .field("transitions", &Animator::transitions);
}

}  // namespace hc
