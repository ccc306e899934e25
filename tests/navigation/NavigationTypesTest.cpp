/*
 * Checks that registration makes the agent and link types findable by name with the fields scene
 * files use, and that setting a field or invoking a method by name reaches the real component.
 */
#include "engine/navigation/NavigationTypes.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// The names scene files use.
TEST(NavigationTypesTest, RegistersTheSceneFieldNames) {
  TypeRegistry registry;
  registerNavigationTypes(registry);
  const TypeInfo* agent = registry.find("NavMeshAgent");
  const TypeInfo* link = registry.find("OffMeshLink");
  // Ends the test if either type is missing, since both pointers are dereferenced below.
  ASSERT_TRUE(agent && link);
  for (const char* name : {"speed", "acceleration", "angularSpeed", "radius", "height",
                           "stoppingDistance", "isStopped", "replanDistance", "areaMask"})
    EXPECT_TRUE(agent->field(name)) << name;
  for (const char* name : {"start", "end", "bidirectional", "area"})
    EXPECT_TRUE(link->field(name)) << name;

  World world;  // an agent without a navigation system only warns
  GameObject& o = world.createObject("Agent");
  auto& component = static_cast<NavMeshAgent&>(agent->add(o));
  // Given as a double; 5.5 is exact in a float too, so the check below can compare exactly.
  agent->field("speed")->set(component, 5.5, NoReferences(registry));
  agent->method("Stop")->invoke(component, 0);
  EXPECT_EQ(component.speed, 5.5f);
  EXPECT_TRUE(component.isStopped);
}

}  // namespace
}  // namespace hc
