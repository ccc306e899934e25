#include "app/CommandLine.h"

#include <functional>
#include <map>

#include "app/NumberText.h"

namespace hc {
namespace {

struct OptionRule {
  bool takesValue;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

std::string positive(const char* name, const std::optional<double>& v) {
  return v && *v > 0 ? "" : std::string(name) + " needs a positive number of seconds";
}

const std::map<std::string, OptionRule>& optionRules() {
  static const std::map<std::string, OptionRule> table = {
      {"--headless",
       {false,
        [](Options& o, const std::string&) {
          o.headless = true;
          return std::string();
        }}},
      {"--help",
       {false,
        [](Options& o, const std::string&) {
          o.help = true;
          return std::string();
        }}},
      {"--log",
       {false,
        [](Options& o, const std::string&) {
          o.log = true;
          return std::string();
        }}},
      {"--touch",
       {false,
        [](Options& o, const std::string&) {
          o.touch = true;
          return std::string();
        }}},
      {"--scene",
       {true,
        [](Options& o, const std::string& v) {
          o.scene = v;
          return std::string();
        }}},
      {"--scenario",
       {true,
        [](Options& o, const std::string& v) {
          o.scenario = v;
          return std::string();
        }}},
      {"--data-dir",
       {true,
        [](Options& o, const std::string& v) {
          o.dataDir = v;
          return std::string();
        }}},
      {"--assets",
       {true,
        [](Options& o, const std::string& v) {
          o.assetsDir = v;
          return std::string();
        }}},
      {"--screenshot",
       {true,
        [](Options& o, const std::string& v) {
          o.screenshot = v;
          return std::string();
        }}},
      {"--frames",
       {true,
        [](Options& o, const std::string& v) {
          o.frames = parseNumber<std::uint64_t>(v);
          return o.frames ? std::string()
                          : "--frames needs a whole number of frames, got \"" + v + "\"";
        }}},
      {"--seconds",
       {true,
        [](Options& o, const std::string& v) {
          o.seconds = parseNumber<double>(v);
          return positive("--seconds", o.seconds);
        }}},
      {"--after",
       {true,
        [](Options& o, const std::string& v) {
          const auto after = parseNumber<double>(v);
          if (after) o.screenshotAfter = *after;
          return positive("--after", after);
        }}},
      {"--dt",
       {true,
        [](Options& o, const std::string& v) {
          const auto dt = parseNumber<double>(v);
          if (dt) o.dt = *dt;
          if (dt && *dt > 1.0)
            return std::string("--dt is one frame's length and must be at most 1 second");
          return positive("--dt", dt);
        }}},
      {"--seed",
       {true,
        [](Options& o, const std::string& v) {
          const auto seed = parseNumber<std::uint64_t>(v);
          if (seed) o.seed = *seed;
          return seed ? std::string() : "--seed needs a whole number, got \"" + v + "\"";
        }}},
  };
  return table;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto it = optionRules().find(args[i]);
    if (it == optionRules().end())
      return {std::nullopt, "unknown option \"" + args[i] + "\" (see --help)"};
    std::string value;
    if (it->second.takesValue) {
      if (i + 1 >= args.size()) return {std::nullopt, args[i] + " needs a value"};
      value = args[++i];
    }
    if (std::string error = it->second.apply(options, value); !error.empty())
      return {std::nullopt, error};
  }
  return {options, ""};
}

std::string usageText() {
  return R"(Usage: housecaper [options]

  --headless          run without a window (no drawing, no sound)
  --scene NAME        start in scene NAME instead of the first scene
  --frames N          headless: stop after N frames
  --seconds T         headless: stop after T seconds of frames (default 10)
  --dt S              length of one headless frame in seconds (default 1/60)
  --seed N            seed of the random generator (default 1)
  --data-dir DIR      keep the saved progress in DIR
  --log               print the game's debug log lines to standard output
  --scenario FILE     run a scenario script headless; exit 1 on the first failed expectation
  --screenshot FILE   with a window: write a PNG after --after seconds and quit
  --after SECONDS     when to take the screenshot (default 2)
  --touch             with a window: show the on-screen touch controls from the start
  --assets DIR        read scenes from DIR instead of the built-in assets folder
  --help              show this text

Progress is saved in $HOUSECAPER_DATA_DIR, else $XDG_DATA_HOME/housecaper,
else ~/.local/share/housecaper (progress.db).
)";
}

}  // namespace hc
