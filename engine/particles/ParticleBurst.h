#pragma once

#include "engine/reflect/FieldCodec.h"

namespace hc {

// A number of particles emitted at once, `time` seconds into each emission cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
};

// { "time": 0.5, "count": 30 }
template <>
struct FieldCodec<ParticleBurst> {
  static void decode(const nlohmann::json& j, ParticleBurst& out, const DecodeContext& ctx);
  static nlohmann::json encode(const ParticleBurst& b);
};

}  // namespace hc
