#pragma once

#include <string>

#include "engine/reflect/FieldCodec.h"

namespace hc {

// What a gun fires. In a scene file: the name of a template that each shot
// copies (a projectile, the bubble), or "@Path" to the scene object that
// holds a stream's particles.
struct BulletSource {
  std::string templateName;
  Handle<GameObject> object;
};

template <>
struct FieldCodec<BulletSource> {
  static void decode(const nlohmann::json& j, BulletSource& out, const DecodeContext& ctx) {
    out = {};
    if (j.is_null()) return;
    if (!j.is_string()) throwWrongKind("a template name or an object reference", j);
    const std::string& text = j.get_ref<const std::string&>();
    if (text.starts_with('@'))
      out.object = decodeObjectReference(j, ctx);
    else
      out.templateName = text;
  }
  static nlohmann::json encode(const BulletSource& b) {
    return b.object ? encodeReference(b.object.get()) : nlohmann::json(b.templateName);
  }
};

}  // namespace hc
