#include "engine/animation/AnimatorTransition.h"

namespace hc {

namespace {

template <class T>
void decodeKey(const nlohmann::json& j, const char* key, T& out, const DecodeContext& ctx) {
  try {
    FieldCodec<T>::decode(j.at(key), out, ctx);
  } catch (const FieldError& e) {
    throw FieldError(std::string("\"") + key + "\": " + e.what());
  }
}

}  // namespace

void FieldCodec<AnimatorTransition>::decode(const nlohmann::json& j, AnimatorTransition& out,
                                            const DecodeContext& ctx) {
  if (!j.is_object()) throwWrongKind("an object {\"from\", \"to\", ...}", j);
  AnimatorTransition t;
  for (const auto& [key, value] : j.items()) {
    if (key == "from")
      decodeKey(j, "from", t.from, ctx);
    else if (key == "to")
      decodeKey(j, "to", t.to, ctx);
    else if (key == "trigger")
      decodeKey(j, "trigger", t.trigger, ctx);
    else if (key == "bool")
      decodeKey(j, "bool", t.boolName, ctx);
    else if (key == "value")
      decodeKey(j, "value", t.value, ctx);
    else if (key == "after")
      decodeKey(j, "after", t.after, ctx);
    else
      throw FieldError("unknown key \"" + key + "\"");
  }
  if (t.from.empty() || t.to.empty()) throw FieldError("a transition needs \"from\" and \"to\"");
  out = std::move(t);
}

nlohmann::json FieldCodec<AnimatorTransition>::encode(const AnimatorTransition& t) {
  nlohmann::json j{{"from", t.from}, {"to", t.to}};
  if (!t.trigger.empty()) j["trigger"] = t.trigger;
  if (!t.boolName.empty()) {
    j["bool"] = t.boolName;
    j["value"] = t.value;
  }
  if (t.after > 0.0f) j["after"] = t.after;
  return j;
}

}  // namespace hc
