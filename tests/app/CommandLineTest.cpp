#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace hc {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = parseCommandLine({"--headless", "--scene", "Sandbox", "--frames", "120",
                                          "--dt", "0.02", "--seed", "7", "--data-dir", "/tmp/x",
                                          "--log", "--scenario", "a.scenario"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.log);
  EXPECT_EQ(o.scene, "Sandbox");
  EXPECT_EQ(o.frames, 120u);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.scenario, "a.scenario");
}

TEST(CommandLine, RefusesBadOptionsWithOneLineReasons) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\" (see --help)"},
      {{"--scene"}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number of frames, got \"ten\""},
      {{"--frames", "-3"}, "--frames needs a whole number of frames, got \"-3\""},
      {{"--dt", "0"}, "--dt needs a positive number of seconds"},
      {{"--dt", "5"}, "--dt is one frame's length and must be at most 1 second"},
      {{"--seconds", "soon"}, "--seconds needs a positive number of seconds"},
      {{"--seed", "1.5"}, "--seed needs a whole number, got \"1.5\""},
  };
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.args.front();
    EXPECT_EQ(r.error, c.reason);
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace hc
