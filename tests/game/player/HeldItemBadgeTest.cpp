/*
 * Checks that HeldItemBadge::spokenName() puts a space before the later capitals of a template
 * name, while a single word and an empty name stay unchanged.
 */
#include <gtest/gtest.h>

#include "game/player/HeldItemBadge.h"

namespace hc {
namespace {

TEST(HeldItemBadgeTest, ItemNamesReadAsWords) {
  const struct {
    const char* templateName;
    const char* spoken;
  } cases[] = {{"WaterGun", "Water Gun"},
               {"Apple", "Apple"},
               {"StoreKeyRed", "Store Key Red"},
               {"CocaCola", "Coca Cola"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(HeldItemBadge::spokenName(c.templateName), c.spoken);
}

}  // namespace
}  // namespace hc
