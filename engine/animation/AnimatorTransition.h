#pragma once

#include <string>

#include "engine/reflect/FieldCodec.h"

namespace hc {

// One edge of an animator's state graph. It fires when every condition it
// names holds: its trigger is set (and is then consumed), its bool has the
// wanted value, and the current state has run for `after` seconds.
//
//   {"from": "Any", "to": "Throw", "trigger": "Throw"}
//   {"from": "Idle", "to": "Walk", "bool": "Walk"}
//   {"from": "Walk", "to": "Idle", "bool": "Walk", "value": false}
//   {"from": "Throw", "to": "Idle", "after": 0.5}
struct AnimatorTransition {
  static constexpr const char* kAnyState = "Any";

  std::string from;
  std::string to;
  std::string trigger;
  std::string boolName;  // "bool" in scene files
  bool value = true;
  float after = 0.0f;
};

template <>
struct FieldCodec<AnimatorTransition> {
  static void decode(const nlohmann::json& j, AnimatorTransition& out, const DecodeContext& ctx);
  static nlohmann::json encode(const AnimatorTransition& t);
};

}  // namespace hc
