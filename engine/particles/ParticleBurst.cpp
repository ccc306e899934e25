/*
 * Reads and writes a burst as a JSON object, refusing unknown keys and negative values; a key left
 * out keeps its default of 0.
 */
#include "engine/particles/ParticleBurst.h"

namespace hc {

void FieldCodec<ParticleBurst>::decode(const nlohmann::json& j, ParticleBurst& out,
                                       const DecodeContext& ctx) {
  if (!j.is_object()) throwWrongKind("an object { \"time\", \"count\" }", j);
  // Filled apart from `out`, so a decode that throws leaves the caller's burst as it was.
  ParticleBurst burst;
  for (const auto& [key, value] : j.items()) {
    if (key == "time")
      FieldCodec<float>::decode(value, burst.time, ctx);
    else if (key == "count")
      FieldCodec<int>::decode(value, burst.count, ctx);
    else
      throw FieldError("a burst has no field \"" + key + "\"");
  }
  if (burst.count < 0) throw FieldError("a burst's count cannot be negative");
  if (burst.time < 0.0f) throw FieldError("a burst's time cannot be negative");
  out = burst;
}

nlohmann::json FieldCodec<ParticleBurst>::encode(const ParticleBurst& b) {
  return {{"time", b.time}, {"count", b.count}};
}

}  // namespace hc
