#pragma once

#include <string>

#include "engine/ui/UIElement.h"

namespace hc {

class TypeRegistry;

// A single-line text input; the game reads `text`.
class InputField : public UIElement {
 public:
  static void registerType(TypeRegistry& r);

  std::string text;
  std::string placeholder;
  int characterLimit = 32;
  void setText(std::string value);
};

}  // namespace hc
