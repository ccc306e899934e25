/*
 * Enters each scene-binding component in the registry by calling its own registerType(), one after
 * another.
 */
#include "engine/reflect/BindingTypes.h"

#include "engine/reflect/ContactCounter.h"
#include "engine/reflect/ObjectSwitch.h"
#include "engine/reflect/TriggerBinding.h"

namespace hc {

void registerBindingTypes(TypeRegistry& r) {
  TriggerBinding::registerType(r);
  ContactCounter::registerType(r);
  ObjectSwitch::registerType(r);
}

}  // namespace hc
