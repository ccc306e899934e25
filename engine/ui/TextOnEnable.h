#pragma once

#include <string>

#include "engine/runtime/Handle.h"
#include "engine/ui/Text.h"

namespace hc {

class TypeRegistry;

// Writes its text into a shared text element each time its object comes
// into play, so a group of objects (a level) can word the screens it shares
// with the others: {"type": "TextOnEnable", "target": "@Canvas/Note/text#Text", "text": "..."}.
class TextOnEnable : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<Text> target;
  std::string text;

  void OnEnable() override { SetText(target, text); }
};

}  // namespace hc
