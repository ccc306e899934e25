#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

namespace hc {
namespace {

class Kettle : public Behaviour {
 public:
  float volume = 1.0f;
};
class Toaster : public Behaviour {
 public:
  int slots = 2;
};

std::string refusal(const std::function<void()>& registerAgain) {
  try {
    registerAgain();
  } catch (const RegistrationError& e) {
    return e.what();
  }
  return "";
}

// A second registration is refused, and the first one stays as it was: a
// scene file keeps meaning what it meant.
TEST(TypeRegistryTest, RefusesASecondRegistrationAndKeepsTheFirst) {
  TypeRegistry registry;
  registry.add<Kettle>("Kettle").field("volume", &Kettle::volume);

  struct Case {
    const char* what;
    std::function<void()> again;
    const char* message;
  };
  const Case cases[] = {
      {"another class under the same name", [&] { registry.add<Toaster>("Kettle"); },
       "component type \"Kettle\" is registered twice"},
      {"the same class under the same name", [&] { registry.add<Kettle>("Kettle"); },
       "component type \"Kettle\" is registered twice"},
      {"the same class under another name", [&] { registry.add<Kettle>("Teapot"); },
       "component type \"Teapot\" is the class already registered as \"Kettle\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(refusal(c.again).find(c.message), std::string::npos) << refusal(c.again);
  }
  const TypeInfo* kettle = registry.find("Kettle");
  ASSERT_TRUE(kettle);
  EXPECT_EQ(kettle->type, std::type_index(typeid(Kettle)));
  EXPECT_TRUE(kettle->field("volume"));
  EXPECT_EQ(registry.find("Teapot"), nullptr);
  EXPECT_EQ(registry.info<Toaster>(), nullptr);
  registry.add<Toaster>("Toaster");  // a new name for a new class is still welcome
  EXPECT_TRUE(registry.info<Toaster>());
}

}  // namespace
}  // namespace hc
