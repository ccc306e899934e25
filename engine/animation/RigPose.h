#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/reflect/FieldCodec.h"
#include "engine/runtime/Handle.h"

namespace hc {

class GameObject;

// How one joint of a pose turns: held at `angle` (degrees, on top of the
// joint's rotation in the scene) and swung by up to `swing` degrees back and
// forth once per cycle, `phase` of a cycle later than the rig's clock.
//
//   {"joint": "@Neighbour/Rig/LeftLeg", "angle": [5, 0, 0], "swing": [30, 0, 0], "phase": 0.5}
struct JointSwing {
  Handle<GameObject> joint;
  glm::vec3 angle{0.0f};
  glm::vec3 swing{0.0f};
  float phase = 0.0f;
  int slot = -1;  // the joint's place in its rig, worked out when the rig wakes
};

// A pose of a rig, shown while its animator is in `state` and any of its
// bool parameters `bools` is set (either left out matches always). One cycle takes
// `cycle` seconds, and a further cycle per `stride` metres the rig travels,
// so a stride keeps pace with how fast the character really goes.
//
//   {"state": "Walk", "stride": 1.4, "swings": [ ...JointSwing... ]}
struct RigPose {
  std::string state;
  std::vector<std::string> bools;
  float cycle = 0.0f;
  float stride = 0.0f;
  std::vector<JointSwing> swings;
};

template <>
struct FieldCodec<JointSwing> {
  static void decode(const nlohmann::json& j, JointSwing& out, const DecodeContext& ctx);
  static nlohmann::json encode(const JointSwing& s);
};

template <>
struct FieldCodec<RigPose> {
  static void decode(const nlohmann::json& j, RigPose& out, const DecodeContext& ctx);
  static nlohmann::json encode(const RigPose& p);
};

}  // namespace hc
