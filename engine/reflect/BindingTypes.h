#pragma once

namespace hc {

class TypeRegistry;

// The components through which a scene binds steps that nothing else calls:
// TriggerBinding, ContactCounter, ObjectSwitch.
void registerBindingTypes(TypeRegistry& r);

}  // namespace hc
