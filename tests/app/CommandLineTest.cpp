/*
 * Checks how command line arguments become options, and how bad ones are refused.
 * parseCommandLine() returns a result that holds either the options or an error text, so the tests
 * look at the options first and use the error to explain a failure. The refusals compare the whole
 * message, so a change to the wording or to a limit in the parser has to be repeated here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace hc {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = parseCommandLine({"--headless", "--scene", "Sandbox", "--frames", "120",
                                          "--dt", "0.02", "--seed", "7", "--data-dir", "/tmp/x",
                                          "--log", "--scenario", "a.scenario", "--frame-stats"});
  // ASSERT ends the test here on a refusal, because the next line reads the options and there
  // would be none.
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.log);
  EXPECT_TRUE(o.frameStats);
  EXPECT_EQ(o.scene, "Sandbox");
  EXPECT_EQ(o.frames, 120u);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.scenario, "a.scenario");
}

TEST(CommandLine, ReadsTheWindowOptionsAndTheLastModeWins) {
  // The two window modes contradict each other, and the later argument counts: "--windowed" comes
  // last and undoes "--fullscreen", although other options stand between them.
  const ParseResult r = parseCommandLine(
      {"--fullscreen", "--resolution", "1920x1080", "--quit-after", "2.5", "--windowed"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->fullscreen, false);
  EXPECT_EQ(r.options->width, 1920);
  EXPECT_EQ(r.options->height, 1080);
  EXPECT_EQ(r.options->quitAfter, 2.5);
  const ParseResult plain = parseCommandLine({"--fullscreen"});
  EXPECT_EQ(plain.options->fullscreen, true);
  EXPECT_FALSE(parseCommandLine({}).options->fullscreen);  // the player's setting decides
}

TEST(CommandLine, RefusesBadOptionsWithOneLineReasons) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Besides plain words these hold values that a lenient number parser would let through: "1e3" as
  // a count, a leading space, "nan", which fails every comparison with a limit, and "1e400", which
  // is too large for a double. The long seed is 2 to the power of 64, one more than 64 unsigned
  // bits can hold.
  std::vector<Case> cases = {
      {{"--bogus"}, "unknown option \"--bogus\" (see --help)"},
      {{"--scene"}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number of frames, got \"ten\""},
      {{"--frames", "-3"}, "--frames needs a whole number of frames, got \"-3\""},
      {{"--frames", "1e3"}, "--frames needs a whole number of frames, got \"1e3\""},
      {{"--frames", " 5"}, "--frames needs a whole number of frames, got \" 5\""},
      {{"--dt", "0"}, "--dt needs a number of seconds from 0.0001 to 1, got \"0\""},
      {{"--dt", "5"}, "--dt needs a number of seconds from 0.0001 to 1, got \"5\""},
      {{"--dt", "1e-320"}, "--dt needs a number of seconds from 0.0001 to 1, got \"1e-320\""},
      {{"--dt", "nan"}, "--dt needs a number of seconds from 0.0001 to 1, got \"nan\""},
      {{"--seconds", "soon"},
       "--seconds needs a number of seconds from 0.001 to 1e+06, got \"soon\""},
      {{"--seconds", "inf"},
       "--seconds needs a number of seconds from 0.001 to 1e+06, got \"inf\""},
      {{"--seconds", "1e400"},
       "--seconds needs a number of seconds from 0.001 to 1e+06, got \"1e400\""},
      {{"--after", "-1"}, "--after needs a number of seconds from 0.001 to 1e+06, got \"-1\""},
      {{"--seed", "1.5"}, "--seed needs a whole number, got \"1.5\""},
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number, got \"18446744073709551616\""},
      {{"--quit-after", "0"},
       "--quit-after needs a number of seconds from 0.001 to 1e+06, got \"0\""},
      {{"--resolution"}, "--resolution needs a value"},
  };
  // "100x100" and "99999x720" are well formed but out of range; the others break the form, with a
  // missing or extra part, a capital X, a sign or a leading space. All get the same message.
  for (const char* bad : {"1280", "1280x", "x720", "1280x720x2", "wide", "1280X720", "100x100",
                          "1280x-720", "99999x720", " 1280x720"})
    cases.push_back({{"--resolution", bad},
                     std::string("--resolution needs WIDTHxHEIGHT, each a whole number of pixels "
                                 "from 320 to 16384, got \"") +
                         bad + "\""});
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.args.front();
    EXPECT_EQ(r.error, c.reason);
    // The reason is meant to be shown as a single line, whatever the argument was.
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace hc
