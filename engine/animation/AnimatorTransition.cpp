/*
 * Converts a transition between its scene JSON and the struct; conditions left out by the encoder
 * come back as the struct's defaults.
 */
#include "engine/animation/AnimatorTransition.h"

#include "engine/animation/DecodeMember.h"

namespace hc {

void FieldCodec<AnimatorTransition>::decode(const nlohmann::json& j, AnimatorTransition& out,
                                            const DecodeContext& ctx) {
  if (!j.is_object()) throwWrongKind("an object {\"from\", \"to\", ...}", j);
  // Decoded into a local, so an unknown key or bad value throws before `out` is touched.
  AnimatorTransition t;
  for (const auto& [key, value] : j.items()) {
    if (key == "from")
      decodeMember(value, key, t.from, ctx);
    else if (key == "to")
      decodeMember(value, key, t.to, ctx);
    else if (key == "trigger")
      decodeMember(value, key, t.trigger, ctx);
    else if (key == "bool")
      decodeMember(value, key, t.boolName, ctx);
    else if (key == "value")
      decodeMember(value, key, t.value, ctx);
    else if (key == "after")
      decodeMember(value, key, t.after, ctx);
    else
      throw FieldError("unknown key \"" + key + "\"");
  }
  // Catches both a missing key and an empty string.
  if (t.from.empty() || t.to.empty()) throw FieldError("a transition needs \"from\" and \"to\"");
  out = std::move(t);
}

nlohmann::json FieldCodec<AnimatorTransition>::encode(const AnimatorTransition& t) {
  nlohmann::json j{{"from", t.from}, {"to", t.to}};
  if (!t.trigger.empty()) j["trigger"] = t.trigger;
  // `value` means nothing without a bool name, so the two are written together or not at all.
  if (!t.boolName.empty()) {
    j["bool"] = t.boolName;
    j["value"] = t.value;
  }
  if (t.after > 0.0f) j["after"] = t.after;
  return j;
}

}  // namespace hc
