#pragma once

#include <string>

#include "engine/runtime/Handle.h"
#include "engine/ui/UIElement.h"

namespace hc {

class TypeRegistry;

class Text : public UIElement {
 public:
  static void registerType(TypeRegistry& r);

  std::string text;
  float fontSize = 24.0f;
  bool centered = false;
  void setText(std::string value) { text = std::move(value); }
};

// Null-tolerant, for scene references that may be empty.
inline void SetText(const Handle<Text>& t, std::string value) {
  if (Text* text = t.get()) text->setText(std::move(value));
}

}  // namespace hc
