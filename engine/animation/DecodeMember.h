#pragma once

#include <string>

#include "engine/reflect/FieldCodec.h"

namespace hc {

// Decodes the value of one key of an animation entry in a scene file, naming
// the key in any error ("\"stride\": a number was expected ...").
template <class T>
void decodeMember(const nlohmann::json& value, const std::string& key, T& out,
                  const DecodeContext& ctx) {
  try {
    FieldCodec<T>::decode(value, out, ctx);
  } catch (const FieldError& e) {
    throw FieldError("\"" + key + "\": " + e.what());
  }
}

}  // namespace hc
