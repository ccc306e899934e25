#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorTransition.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

class TypeRegistry;

// Animation parameters and a small state graph, both declared in the scene:
//
//   {"type": "Animator",
//    "bools": ["Idle", "Walk"], "triggers": ["Throw"], "floats": ["Speed"],
//    "states": ["Idle", "Walk", "Throw"], "defaultState": "Idle",
//    "transitions": [{"from": "Any", "to": "Throw", "trigger": "Throw"}, ...]}
//
// Parameters start false / unset / 0. A trigger stays set until a transition
// that names it fires (or ResetTrigger). Each Update fires at most one
// transition: the first in list order whose source is the current state (or
// "Any", never back into the current state) and whose conditions hold.
// "defaultState" empty means the first state; with no states there is no
// graph, only parameters. The state survives switching the animator off.
//
// Using a parameter that is not declared (with that kind) does nothing and
// logs one warning per name and animator. Transitions naming unknown states
// are reported and dropped when the animator wakes.
class Animator final : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::vector<std::string> bools;
  std::vector<std::string> triggers;
  std::vector<std::string> floats;
  std::vector<std::string> states;
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;

  void Awake() override;
  void Update() override;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name) { setTriggerTo(name, true); }
  void ResetTrigger(std::string_view name) { setTriggerTo(name, false); }
  bool GetTrigger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  const std::string& currentState() const { return current_; }
  float timeInState() const { return timeInState_; }  // scaled seconds

 private:
  struct Kind;
  static const Kind kBool, kTrigger, kFloat;
  int indexOf(const Kind& kind, std::string_view name) const;
  template <class V>
  V* slot(const Kind& kind, std::vector<V>& values, std::string_view name);
  template <class V>
  V read(const Kind& kind, const std::vector<V>& values, std::string_view name) const;
  void setTriggerTo(std::string_view name, bool set);
  void warnOnce(std::string_view name, const std::string& line) const;
  bool hasState(std::string_view name) const;
  void dropBrokenTransitions();
  bool canFire(const AnimatorTransition& t) const;
  void fire(const AnimatorTransition& t);

  std::vector<char> boolValues_;
  std::vector<char> triggerValues_;
  std::vector<float> floatValues_;
  std::string current_;
  float timeInState_ = 0.0f;
  mutable std::set<std::string, std::less<>> warned_;
};

// Null-tolerant calls for game code: an empty handle does nothing and reads
// as false / 0.
void SetBool(const Handle<Animator>& a, std::string_view name, bool value);
void SetTrigger(const Handle<Animator>& a, std::string_view name);
void ResetTrigger(const Handle<Animator>& a, std::string_view name);
void SetFloat(const Handle<Animator>& a, std::string_view name, float value);
bool GetBool(const Handle<Animator>& a, std::string_view name);
float GetFloat(const Handle<Animator>& a, std::string_view name);

// The Animator on `object`, or on its nearest parent that has one: a
// character's model and colliders sit under the object that animates it.
Animator* AnimatorAbove(const GameObject& object);

}  // namespace hc
