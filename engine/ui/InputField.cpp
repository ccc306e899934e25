#include "engine/ui/InputField.h"

namespace hc {

void InputField::setText(std::string value) {
  if (characterLimit > 0 && value.size() > static_cast<std::size_t>(characterLimit))
    value.resize(static_cast<std::size_t>(characterLimit));
  text = std::move(value);
}

}  // namespace hc
