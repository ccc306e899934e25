#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace hc {

void registerUiTypes(TypeRegistry& r) {
  auto element = [](auto builder) {
    builder.field("rect", &UIElement::rect).field("color", &UIElement::color);
  };
  element(r.add<Image>("Image").field("sprite", &Image::sprite));
  element(r.add<Text>("Text")
              .field("text", &Text::text)
              .field("fontSize", &Text::fontSize)
              .field("centered", &Text::centered));
  element(
      r.add<Button>("Button").field("label", &Button::label).field("onClick", &Button::onClick));
  element(r.add<InputField>("InputField")
              .field("text", &InputField::text)
              .field("placeholder", &InputField::placeholder)
              .field("characterLimit", &InputField::characterLimit));
}

}  // namespace hc
