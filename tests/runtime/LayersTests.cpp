/*
 * Checks the table that maps layer numbers to names. define() answers with an empty string when it
 * accepts a name and with the reason when it refuses, so the tests compare its result with text.
 */
#include "engine/runtime/Layers.h"

#include <gtest/gtest.h>

namespace hc {
namespace {

TEST(LayersTest, TheEngineNamesOnlyItsOwnAndTheGameNamesTheRest) {
  Layers layers;
  EXPECT_EQ(layers.index("Ignore Raycast"), Layers::kIgnoreRaycast);
  for (int i = Layers::kFirstGameLayer; i < Layers::kCount; ++i) EXPECT_EQ(layers.name(i), "");
  EXPECT_EQ(layers.define(6, "Guard"), "");
  EXPECT_EQ(layers.index("Guard"), 6);

  struct Case {
    int layer;
    const char* name;
    const char* fault;
  };
  const Case refused[] = {
      {2, "Mine", "layer 2 is not one of the game's (5 to 31)"},
      {32, "Attic", "layer 32 is not one of the game's (5 to 31)"},
      {7, "", "layer 7 needs a name"},
      {7, "Guard", "the name \"Guard\" is layer 6 already"},
  };
  // Guard took layer 6 above, so the last case fails on the duplicate name although layer 7 is
  // free.
  for (const Case& c : refused) {
    SCOPED_TRACE(c.fault);
    EXPECT_EQ(layers.define(c.layer, c.name), c.fault);
  }
  EXPECT_EQ(layers.name(2), "Ignore Raycast");
  EXPECT_EQ(layers.name(7), "");
}

}  // namespace
}  // namespace hc
