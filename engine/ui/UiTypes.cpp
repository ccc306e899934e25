#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextOnEnable.h"

namespace hc {

void registerUiTypes(TypeRegistry& r) {
  // Bases first: their kinds take over their fields.
  UIElement::registerType(r);
  Image::registerType(r);
  Panel::registerType(r);
  Text::registerType(r);
  Button::registerType(r);
  InputField::registerType(r);
  TextOnEnable::registerType(r);
}

}  // namespace hc
