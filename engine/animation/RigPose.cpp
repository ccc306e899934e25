/*
 * Translates joint swings and rig poses between JSON and their structs. Decoding fills a local
 * value key by key, refuses unknown keys, checks the finished value and only then moves it into
 * the caller's object. Encoding a pose leaves out the optional fields that are empty or zero.
 */
#include "engine/animation/RigPose.h"

#include "engine/animation/DecodeMember.h"

namespace hc {

void FieldCodec<JointSwing>::decode(const nlohmann::json& j, JointSwing& out,
                                    const DecodeContext& ctx) {
  if (!j.is_object()) throwWrongKind("an object {\"joint\", \"angle\", \"swing\", \"phase\"}", j);
  JointSwing s;
  for (const auto& [key, value] : j.items()) {
    if (key == "joint")
      decodeMember(value, key, s.joint, ctx);
    else if (key == "angle")
      decodeMember(value, key, s.angle, ctx);
    else if (key == "swing")
      decodeMember(value, key, s.swing, ctx);
    else if (key == "phase")
      decodeMember(value, key, s.phase, ctx);
    else
      throw FieldError("a joint swing has no field \"" + key + "\"");
  }
  // Checked after the loop because keys can come in any order; a joint that was never given fails
  // here too.
  if (!s.joint) throw FieldError("a joint swing needs a \"joint\"");
  out = std::move(s);
}

// The slot is not written: it is worked out when the rig wakes, and a decoded swing starts at -1
// again.
nlohmann::json FieldCodec<JointSwing>::encode(const JointSwing& s) {
  return {{"joint", encodeReference(s.joint.get())},
          {"angle", FieldCodec<glm::vec3>::encode(s.angle)},
          {"swing", FieldCodec<glm::vec3>::encode(s.swing)},
          {"phase", s.phase}};
}

void FieldCodec<RigPose>::decode(const nlohmann::json& j, RigPose& out, const DecodeContext& ctx) {
  if (!j.is_object()) throwWrongKind("an object {\"state\", \"swings\", ...}", j);
  RigPose p;
  for (const auto& [key, value] : j.items()) {
    if (key == "state")
      decodeMember(value, key, p.state, ctx);
    else if (key == "bools")
      decodeMember(value, key, p.bools, ctx);
    else if (key == "cycle")
      decodeMember(value, key, p.cycle, ctx);
    else if (key == "stride")
      decodeMember(value, key, p.stride, ctx);
    else if (key == "swings")
      decodeMember(value, key, p.swings, ctx);
    else
      throw FieldError("a pose has no field \"" + key + "\"");
  }
  // Zero passes, being the default of both fields.
  if (p.cycle < 0.0f || p.stride < 0.0f)
    throw FieldError("a pose's cycle and stride cannot be negative");
  out = std::move(p);
}

nlohmann::json FieldCodec<RigPose>::encode(const RigPose& p) {
  nlohmann::json j{{"swings", FieldCodec<std::vector<JointSwing>>::encode(p.swings)}};
  // A field left out decodes to the same default, so a pose with only a stride of 1.4 writes just
  // "swings" and "stride".
  if (!p.state.empty()) j["state"] = p.state;
  if (!p.bools.empty()) j["bools"] = p.bools;
  if (p.cycle > 0.0f) j["cycle"] = p.cycle;
  if (p.stride > 0.0f) j["stride"] = p.stride;
  return j;
}

}  // namespace hc
