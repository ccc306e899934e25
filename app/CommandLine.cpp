/*
 * Turns the argument list into an Options value or a single error text. A table maps each option
 * name to a rule that says whether a value follows and how to store it; the parser walks the
 * arguments from left to right and lets the matching rule write into one shared Options. Number
 * options go through range-checked readers that return an empty string on success, and any other
 * string travels up unchanged as the refusal. The usage text is kept by hand beside the table, so
 * a new option needs an entry in both.
 */
#include "app/CommandLine.h"

#include <functional>
#include <limits>
#include <map>

#include "app/NumberText.h"

namespace hc {
namespace {

// When takesValue is false the parser passes apply an empty string, which the flag rules ignore.
struct OptionRule {
  bool takesValue;
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// These bounds are inclusive limits for the readers and also appear in the refusal. The usage text
// spells out the ranges of --dt and --speed itself, so a change here has to be made there too.
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 1.0;
constexpr double kLongestRun = 1e6;  // seconds, about eleven days
constexpr double kShortestRun = 1e-3;
constexpr double kSlowestSpeed = 0.1;
constexpr double kFastestSpeed = 1000.0;
// Highest number --level accepts; with 25, "--level 26" is refused while parsing, before any game
// is built.
constexpr int kLastLevel = 25;

// Reads a number option into `out`; returns the refusal or "".
template <class T>
std::string readNumber(const char* option, const char* noun, const std::string& text, T min, T max,
                       T& out) {
  // The target is written only after the check passes, so a refused value leaves the default in
  // place.
  const auto value = parseNumber<T>(text, min, max);
  if (!value) return numberError<T>(option, noun, text, min, max);
  out = *value;
  return "";
}
// Overload for options that may stay unset, such as --frames or --level. It reads into a plain T
// through the overload above and fills the optional on success, so an empty optional still means
// the option was not given.
template <class T>
std::string readNumber(const char* option, const char* noun, const std::string& text, T min, T max,
                       std::optional<T>& out) {
  T value{};
  std::string error = readNumber(option, noun, text, min, max, value);
  if (error.empty()) out = value;
  return error;
}

// The largest 64-bit value, which leaves counts and seeds with no upper limit beyond their type.
constexpr auto kAnyCount = std::numeric_limits<std::uint64_t>::max();
constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 16384;

// "1280x720": two whole numbers of pixels joined by an x.
std::string readResolution(const std::string& text, Options& o) {
  // For "1280x720" x is 4, giving "1280" before it and "720" after it. Without an x, find returns
  // npos and substr(0, npos) is the whole text, so the width may still parse; the height is then
  // forced to nullopt, which makes "1280" alone a refusal. That test also keeps x + 1 from
  // wrapping round to 0 and reading the same number twice.
  const std::size_t x = text.find('x');
  const auto width =
      parseNumber<int>(std::string_view(text).substr(0, x), kSmallestSide, kLargestSide);
  const auto height =
      x == std::string::npos
          ? std::nullopt
          : parseNumber<int>(std::string_view(text).substr(x + 1), kSmallestSide, kLargestSide);
  // One message covers a missing x, a bad number and a side out of range, and it comes before
  // either side is stored, so width and height change together or not at all.
  if (!width || !height)
    return "--resolution needs WIDTHxHEIGHT, each a whole number of pixels from " +
           std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) + ", got \"" +
           text + "\"";
  o.width = *width;
  o.height = *height;
  return "";
}

// Built on the first call and shared afterwards, so the iterators the parser holds stay valid. The
// lambdas capture nothing and reach the options through their argument alone, which lets one table
// serve every parse.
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
      {"--frame-stats",
       {false,
        [](Options& o, const std::string&) {
          o.frameStats = true;
          return std::string();
        }}},
      {"--autoplay",
       {false,
        [](Options& o, const std::string&) {
          o.autoplay = true;
          return std::string();
        }}},
      {"--walkthroughs",
       {true,
        [](Options& o, const std::string& v) {
          o.walkthroughs = v;
          return std::string();
        }}},
      {"--walkthrough",
       {true,
        [](Options& o, const std::string& v) {
          o.walkthrough = v;
          return std::string();
        }}},
      {"--speed",
       {true,
        [](Options& o, const std::string& v) {
          // The name is repeated here because apply is not told which key matched; it must equal
          // the key for the refusal to name the right option.
          return readNumber("--speed", "a number", v, kSlowestSpeed, kFastestSpeed, o.speed);
        }}},
      {"--level",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber("--level", "a level number", v, 1, kLastLevel, o.level);
        }}},
      {"--fullscreen",
       {false,
        [](Options& o, const std::string&) {
          o.fullscreen = true;
          return std::string();
        }}},
      {"--windowed",
       {false,
        [](Options& o, const std::string&) {
          // Stores false rather than clearing the optional: false forces a window for this run,
          // while an unset value leaves the choice to the player's setting.
          o.fullscreen = false;
          return std::string();
        }}},
      {"--resolution",
       {true, [](Options& o, const std::string& v) { return readResolution(v, o); }}},
      {"--quit-after",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber("--quit-after", "a number of seconds", v, kShortestRun, kLongestRun,
                            o.quitAfter);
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
          // The type is spelled out because the literal 0 is an int and kAnyCount is 64-bit
          // unsigned, so T could not be deduced from both.
          return readNumber<std::uint64_t>("--frames", "a whole number of frames", v, 0, kAnyCount,
                                           o.frames);
        }}},
      {"--seconds",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber("--seconds", "a number of seconds", v, kShortestRun, kLongestRun,
                            o.seconds);
        }}},
      {"--after",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber("--after", "a number of seconds", v, kShortestRun, kLongestRun,
                            o.screenshotAfter);
        }}},
      {"--dt",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber("--dt", "a number of seconds", v, kShortestFrame, kLongestFrame, o.dt);
        }}},
      {"--seed",
       {true,
        [](Options& o, const std::string& v) {
          return readNumber<std::uint64_t>("--seed", "a whole number", v, 0, kAnyCount, o.seed);
        }}},
  };
  return table;
}

}  // namespace

// Stops at the first problem and returns no options with it. A repeated option overwrites the
// earlier one, so "--fullscreen --windowed" ends up windowed. Conflicts between different options
// are not looked for here; --walkthrough without --level, for example, is refused when autoplay
// starts.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto it = optionRules().find(args[i]);
    // Names are matched whole, so "--seed=5" is an unknown option and the seed has to be the next
    // argument.
    if (it == optionRules().end())
      return {std::nullopt, "unknown option \"" + args[i] + "\" (see --help)"};
    std::string value;
    if (it->second.takesValue) {
      if (i + 1 >= args.size()) return {std::nullopt, args[i] + " needs a value"};
      // Moves i onto the value so the loop does not read it as an option. It is taken as it
      // stands, even when it starts with dashes: "--scene --log" asks for a scene called "--log"
      // and leaves logging off.
      value = args[++i];
    }
    // An empty string means the value was accepted; a refusal already names its option, so it is
    // passed on without a prefix.
    if (std::string error = it->second.apply(options, value); !error.empty())
      return {std::nullopt, error};
  }
  return {options, ""};
}

// The raw string is printed exactly as laid out, line breaks and indentation included. Defaults
// quoted in it, such as 1/60 for --dt and 2 for --after, repeat the initial values in Options and
// have to follow them.
std::string usageText() {
  return R"(Usage: housecaper [options]

  --headless          run without a window (no drawing, no sound)
  --scene NAME        start in scene NAME instead of the first scene
  --frames N          headless: stop after N frames
  --seconds T         headless: stop after T seconds of frames (default 10)
  --dt S              length of one headless frame, 0.0001 to 1 seconds (default 1/60)
  --seed N            seed of the random generator (default 1)
  --data-dir DIR      keep the saved progress in DIR
  --log               print the game's debug log lines to standard output
  --scenario FILE     run a scenario script headless; exit 1 on the first failed expectation
  --screenshot FILE   with a window: write a PNG after --after seconds and quit (with
                      --autoplay, seconds of game time)
  --after SECONDS     when to take the screenshot (default 2)
  --touch             with a window: show the on-screen touch controls from the start
  --frame-stats       with a window: on exit print "frame ms p50 X p90 Y p99 Z"
  --fullscreen        with a window: fill the screen this run (the settings panel keeps its own choice)
  --windowed          with a window: a window this run
  --resolution WxH    with a window: its size in pixels (default 1280x720)
  --quit-after T      with a window: close after T seconds of real time, saving as on a normal close
  --assets DIR        read scenes from DIR instead of the built-in assets folder
  --autoplay          play the campaign from the saved level by its walkthroughs, through
                      the menus, in the window (headless without a display or with
                      --headless); one line per level; exit 1 unless every level is won
  --walkthroughs DIR  autoplay: read levelNN.scenario from DIR (default: the assets' walkthroughs)
  --speed N           autoplay in a window: N times real time, 0.1 to 1000 (default 1)
  --level N           autoplay: play level N only, stored as the level reached
  --walkthrough FILE  autoplay with --level: play FILE as that level's walkthrough; exit 0
                      when every line passes (for walkthroughs that lose on purpose)
  --help              show this text

Progress is saved in $HOUSECAPER_DATA_DIR, else $XDG_DATA_HOME/housecaper,
else ~/.local/share/housecaper (progress.db). The settings panel's choices are
kept in $XDG_CONFIG_HOME/housecaper, else ~/.config/housecaper (settings.json).
)";
}

}  // namespace hc
