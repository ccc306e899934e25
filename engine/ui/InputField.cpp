#include "engine/ui/InputField.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void InputField::setText(std::string value) {
  // The limit counts characters: cut before the first byte of the character
  // past it, never inside a UTF-8 sequence.
  if (characterLimit > 0) {
    int characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const bool startsCharacter = (static_cast<unsigned char>(value[i]) & 0xC0) != 0x80;
      if (startsCharacter && characters++ == characterLimit) {
        value.resize(i);
        break;
      }
    }
  }
  text = std::move(value);
}

void InputField::registerType(TypeRegistry& r) {
  r.add<InputField>("InputField")
      .base<UIElement>(r)
      .field("text", &InputField::text)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit);
}

}  // namespace hc
