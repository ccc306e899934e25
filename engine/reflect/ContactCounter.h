#pragma once

#include <string>

#include "engine/reflect/Binding.h"

namespace hc {

class TypeRegistry;

// Adds one to a bound whole-number field each time a solid contact with an
// object that has `tag` begins on its object (an empty tag: any object).
// For counters that the scene raises: hits on the neighbour, say.
class ContactCounter : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string tag;
  FieldBinding counter;

  void OnCollisionEnter(GameObject& other) override;
};

}  // namespace hc
