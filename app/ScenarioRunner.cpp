/*
 * Plays a scenario script line by line against a running game. runFile() reads the script,
 * runLines() skips blanks and comments, and execute() picks the handler by the first word. A
 * handler acts on the world, plays frames through stepFrame_, or compares what it sees with what
 * the line expects. Every refusal or unmet expectation goes through fail(), whose exception ends
 * the script at that line. The lines share the game's state, the folder used by load-file and the
 * log position set by mark, so their order matters.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Store.h"
#include "engine/scene/JsonReader.h"
#include "engine/scene/RegularFile.h"
#include "engine/scene/SceneError.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/core/StoreKeys.h"

namespace hc {
namespace {

// Also caps step, through longestWaitFrames(), and the optional seconds of hold, walk-to and
// look-at.
constexpr double kLongestWait = 600.0;   // ten minutes of game time
constexpr double kWalkTimeLimit = 30.0;  // seconds a walk-to may take unless told
constexpr double kLookTimeLimit = 5.0;   // seconds a look-at may take unless told
constexpr double kFloatTolerance = 1e-4;
// 16 * 2^20 = 16777216, the size limit handed to readRegularFile.
constexpr std::size_t kLargestScript = 16u << 20;
constexpr float kLargestAxis = 1000.0f;  // look axes take mouse-sized deltas
// Passing the whole range of a type makes numberError leave the range out of its sentence.
constexpr int kAnyInt = std::numeric_limits<int>::max();
constexpr float kAnyFloat = std::numeric_limits<float>::max();

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string trim(const std::string& s) {
  // The carriage return is included so that scripts with Windows line ends read the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The text after the first `count` words of a line.
std::string afterWords(const std::string& line, std::size_t count) {
  // Each round skips blanks, then one word, leaving pos on the blank after it. For "type Menu/Name
  // Bob  Lee" and a count of 2 the result is "Bob  Lee": spaces inside the rest survive, which
  // joining split words would lose. A line with no more than `count` words gives "".
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  return trim(line.substr(pos));
}

// Never returns, so callers can use a pointer or optional right after the check that calls this.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

constexpr auto kAnyCount = std::numeric_limits<std::uint64_t>::max();

int wholeNumber(const char* command, const std::string& text) {
  // The lowest int is written as -kAnyInt - 1 because its positive counterpart does not fit in an
  // int.
  return requireNumber(command, "a whole number", text, -kAnyInt - 1, kAnyInt);
}

// A value as scripts write it: JSON (3, 0.5, true, "text", [1, 2, 3]) when it
// starts like JSON, read with the scene files' limits; else the bare word as a
// string (an enum name, a reference).
nlohmann::json parseValue(const std::string& text) {
  const bool literal = text == "true" || text == "false" || text == "null";
  // Only the first character decides. A text such as 3abc is therefore taken for JSON and never
  // falls back to a bare word, while "3" in quotes gives a string rather than a number.
  if (!literal &&
      (text.empty() || std::string_view("-0123456789[{\"").find(text[0]) == std::string_view::npos))
    return text;
  try {
    return JsonReader().parse(text, "the value");
  } catch (const SceneError& e) {
    fail("the value " + text + " is not usable: at " + (e.pointer().empty() ? "/" : e.pointer()) +
         ": " + e.message());
  }
}

// Compares by meaning rather than by JSON type. A float field holding 0.3 reads back as about
// 0.30000001 and still matches 0.3 within the tolerance, and a true field matches 1. Arrays must
// have equal length and match item by item, so the tolerance holds for vectors too.
bool valuesMatch(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_number() && expected.is_number())
    return std::abs(actual.get<double>() - expected.get<double>()) <= kFloatTolerance;
  if (actual.is_boolean() && expected.is_number_integer())
    return actual.get<bool>() == (expected.get<int>() != 0);
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
      if (!valuesMatch(actual[i], expected[i])) return false;
    return true;
  }
  if (actual.is_string() && expected.is_string())
    return actual.get<std::string>() == expected.get<std::string>();
  return actual == expected;
}

// "TEXT" in quotes; a trailing * matches any line that starts with the rest.
struct LogPattern {
  std::string text;
  bool prefix = false;
  bool matches(const std::string& line) const {
    // rfind with position 0 looks only at the start of the line, so it is a starts-with test.
    return prefix ? line.rfind(text, 0) == 0 : line == text;
  }
};

LogPattern parseQuoted(const std::string& rest, std::string& remainder) {
  if (rest.size() < 2 || rest[0] != '"') fail("expected a quoted \"TEXT\"");
  // There are no escapes: the next quote ends the text.
  const auto close = rest.find('"', 1);
  if (close == std::string::npos) fail("the quoted text has no closing quote");
  LogPattern p{rest.substr(1, close - 1)};
  // For "Door*" 2 the text becomes Door, prefix is set and the remainder is 2. A lone "*" leaves
  // an empty prefix, which matches every line.
  if (!p.text.empty() && p.text.back() == '*') {
    p.text.pop_back();
    p.prefix = true;
  }
  remainder = trim(rest.substr(close + 1));
  return p;
}

// Lines that change the game other than through the player's inputs.
bool isStateCommand(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  // Reading the store changes nothing, so `store expect` stays allowed in a walkthrough.
  const bool storeRead = verb == "store" && words.size() > 1 && words[1] == "expect";
  return verb == "load" || verb == "load-file" || verb == "set" || verb == "call" ||
         (verb == "store" && !storeRead);
}

using FieldTarget = ScenarioRunner::FieldTarget;

FieldTarget parseTarget(const std::string& text, bool wantMember) {
  // The last # splits, so a path may itself contain one. Hall/Door#Lock.open becomes path
  // Hall/Door, type Lock and member open; the member starts after the first dot behind the #.
  const auto hash = text.rfind('#');
  if (hash == std::string::npos)
    fail("expected PATH#Type" + std::string(wantMember ? ".member" : ""));
  FieldTarget t{text.substr(0, hash), text.substr(hash + 1), ""};
  if (wantMember) {
    const auto dot = t.type.find('.');
    if (dot == std::string::npos) fail("expected PATH#Type.member");
    t.member = t.type.substr(dot + 1);
    t.type = t.type.substr(0, dot);
  }
  return t;
}

}  // namespace

// Fills `type` as well as returning the component, because callers look up the field or method on
// that type next. When it returns, `type` is not null; each missing piece fails with its own
// message.
Component& ScenarioRunner::componentAt(const FieldTarget& target, const TypeInfo*& type) const {
  GameObject* object = game_.world().findPath(target.path);
  if (!object) fail("no object at \"" + target.path + "\"");
  type = game_.registry().find(target.type);
  if (!type) fail("unknown component type \"" + target.type + "\"");
  Component* component = game_.registry().componentOn(*object, *type);
  if (!component) fail("\"" + target.path + "\" has no " + target.type);
  return *component;
}

// Without a stepFrame, a frame is one game.frame() of frameStep; a caller that passes one decides
// how frames are played. bot_ is built from stepFrame_ and from longestWaitFrames(), which reads
// frameStep_, so both members must be declared before bot_ in the class.
ScenarioRunner::ScenarioRunner(Game& game, double frameStep, std::ostream& out, std::ostream& err,
                               std::function<void()> stepFrame)
    : game_(game),
      frameStep_(frameStep),
      stepFrame_(stepFrame ? std::move(stepFrame) : [&game, frameStep] { game.frame(frameStep); }),
      out_(out),
      err_(err),
      touch_(game.input()),
      bot_(game, stepFrame_, frameStep, longestWaitFrames()) {}

// The result serves as an exit code: 2 when the script cannot be read, 1 when a line fails, 0 when
// the script passes.
int ScenarioRunner::runFile(const std::filesystem::path& script) {
  std::string text;
  try {
    text = readRegularFile(script, kLargestScript);
  } catch (const FileRefused& e) {
    err_ << script.string() << ": the scenario file cannot be read: " << e.what() << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return runLines(lines, script.parent_path(), script.string());
}

int ScenarioRunner::runLines(const std::vector<std::string>& lines,
                             const std::filesystem::path& baseDir, const std::string& label) {
  // Kept for load-file, whose paths are relative to the script's folder.
  baseDir_ = baseDir;
  std::size_t checked = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line is trimmed first, so an indented # still starts a comment.
    const std::string line = trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    try {
      execute(line);
      // Counts every command that ran, including say and mark, not just expectations.
      ++checked;
    } catch (const std::exception& e) {
      err_ << label << ":" << (i + 1) << ": " << line << "\n  " << e.what() << "\n";
      // Stops at the first failure, since later lines build on the state the earlier ones left.
      return 1;
    }
  }
  out_ << label << ": " << checked << " passed, 0 failed\n";
  return 0;
}

// Unlike runLines(), lets the exception of a failed line reach the caller and prints nothing about
// it.
void ScenarioRunner::runLine(const std::string& line) {
  execute(trim(line));
}

void ScenarioRunner::execute(const std::string& line) {
  const std::vector<std::string> words = splitWords(line);
  if (words.empty()) return;
  const std::string& verb = words[0];
  // Checked ahead of the dispatch, so a refused command has no effect at all.
  if (playerInputsOnly_ && isStateCommand(words))
    fail("a walkthrough plays by player inputs only; \"" + verb + "\" is not one");
  // Fails instead of reading past the end, so the branches below can ask for any word without
  // checking the count.
  auto arg = [&](std::size_t i) -> const std::string& {
    if (i >= words.size()) fail("\"" + verb + "\" needs more words");
    return words[i];
  };
  if (verb == "load") return load(arg(1));
  if (verb == "load-file") return load((baseDir_ / arg(1)).string());
  if (verb == "store") return storeCommand(words);
  if (verb == "step")
    return step(requireNumber<std::uint64_t>("step", "a whole number of frames", arg(1), 0,
                                             longestWaitFrames()));
  if (verb == "wait")
    return waitSeconds(requireNumber("wait", "a number of seconds", arg(1), 0.0, kLongestWait));
  if (verb == "hold" || verb == "release" || verb == "press") return inputCommand(words);
  if (verb == "walk-to") return bot_.walkTo(arg(1), secondsWord(words, 2, kWalkTimeLimit));
  if (verb == "look-at") return bot_.lookAt(arg(1), secondsWord(words, 2, kLookTimeLimit));
  // Commands whose argument may contain spaces get the rest of the original line; the others get
  // single words.
  if (verb == "axis") return axisCommand(afterWords(line, 1));
  if (verb == "touch") return touch_.touch(words);
  if (verb == "click") return click(arg(1));
  if (verb == "type") return type(arg(1), afterWords(line, 2));
  if (verb == "expect") return expect(words, afterWords(line, 2));
  // A `set` followed by anything but field or active falls through to the unknown-command failure
  // at the end.
  if (verb == "set" && arg(1) == "field") return field(true, afterWords(line, 2));
  if (verb == "set" && arg(1) == "active") return setActive(arg(2), arg(3));
  if (verb == "call") return call(afterWords(line, 1));
  if (verb == "say") {
    out_ << afterWords(line, 1) << "\n";
    return;
  }
  if (verb == "mark") {
    // Log expectations look only at lines written from here on; moving the mark deletes nothing.
    markedLine_ = game_.world().log().size();
    return;
  }
  fail("unknown command \"" + verb + "\"");
}

std::uint64_t ScenarioRunner::longestWaitFrames() const {
  // The cap in frames depends on the frame length: 600 s at 0.25 s a frame is 2400 frames.
  return static_cast<std::uint64_t>(kLongestWait / frameStep_);
}

void ScenarioRunner::step(std::uint64_t frames) {
  for (std::uint64_t i = 0; i < frames; ++i) stepFrame_();
}

void ScenarioRunner::waitSeconds(double seconds) {
  // The condition is never true, so the wait ends by its time or by the frame cap, not early.
  playUntil(game_.world(), stepFrame_, seconds, longestWaitFrames(), [] { return false; });
}

// The optional SECONDS word at `i` of a line, else `otherwise`.
double ScenarioRunner::secondsWord(const std::vector<std::string>& words, std::size_t i,
                                   double otherwise) const {
  // `i` is the index of the seconds word, so i + 1 words is the longest valid line: `walk-to Door
  // 10` has three words with i = 2, and a fourth is refused.
  if (words.size() > i + 1)
    fail("\"" + words[0] + "\" takes at most " + std::to_string(i + 1) + " words");
  if (words.size() <= i) return otherwise;
  return requireNumber(words[0].c_str(), "a number of seconds", words[i], 0.0, kLongestWait);
}

void ScenarioRunner::load(const std::string& sceneId) {
  if (!game_.world().scenes().LoadScene(sceneId)) fail("there is no scene \"" + sceneId + "\"");
  // Plays one frame after the request, before the next line of the script runs.
  step(1);
}

void ScenarioRunner::storeCommand(const std::vector<std::string>& words) {
  Store& store = game_.store();
  const std::string sub = words.size() > 1 ? words[1] : "";
  // Checked before the subcommand, so a misspelt key fails by name instead of being written or
  // reported as holding nothing.
  if (words.size() > 2 && !StoreKeys::named(words[2]))
    fail("the game keeps no store key \"" + words[2] + "\"");
  if (sub == "flush") {
    store.flush();
  } else if (sub == "clear") {
    store.deleteAll();
  } else if (sub == "set" && words.size() == 4) {
    store.setInt(words[2], wholeNumber("store set", words[3]));
  } else if (sub == "expect" && words.size() == 4) {
    expectStored(words[2], words[3]);
  } else {
    fail("store takes: set KEY INT | expect KEY INT|LO..HI|missing | flush | clear");
  }
}

void ScenarioRunner::expectStored(const std::string& key, const std::string& want) {
  // The expectation is read first, so a malformed one fails the same whatever is stored.
  const auto dots = want.find("..");
  const bool missing = want == "missing";
  // A range such as 3..7 gives lo 3 and hi 7, both included. A single number has no dots, so
  // substr takes the whole text and hi repeats lo. For missing, the bounds are not used.
  const int lo = missing ? 0 : wholeNumber("store expect", want.substr(0, dots));
  const int hi = missing || dots == std::string::npos
                     ? lo
                     : wholeNumber("store expect", want.substr(dots + 2));
  Store& store = game_.store();
  const bool has = store.hasKey(key);
  const std::string seen = has ? std::to_string(store.getInt(key, 0)) : "nothing";
  if (missing) {
    if (has) fail("expected \"" + key + "\" to hold nothing, it holds " + seen);
    return;
  }
  const std::string range = dots == std::string::npos ? " to hold " : " in ";
  if (!has) fail("expected \"" + key + "\"" + range + want + ", it holds nothing");
  const int value = store.getInt(key, 0);
  if (value < lo || value > hi)
    fail("expected \"" + key + "\"" + range + want + ", it holds " + seen);
}

// `hold INPUT SECONDS` holds for that long of game time, then lets go.
void ScenarioRunner::inputCommand(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  if (words.size() < 2) fail("\"" + verb + "\" needs more words");
  const auto control = parseInputName(words[1]);
  if (!control) fail("unknown input \"" + words[1] + "\"");
  ScriptedInput& scripted = game_.input().scripted();
  if (verb == "release") return scripted.release(*control);
  if (verb == "press") return scripted.press(*control);
  // -1 stands for "no seconds given"; it cannot clash with a typed value, as secondsWord accepts
  // nothing below 0. Without seconds the input stays held across the following lines until a
  // release.
  const double seconds = secondsWord(words, 2, -1.0);
  scripted.hold(*control);
  if (seconds < 0.0) return;
  waitSeconds(seconds);
  scripted.release(*control);
}

void ScenarioRunner::axisCommand(const std::string& rest) {
  // The last blank separates the value, so an axis name may contain spaces: "A B 12" gives name "A
  // B" and value 12.
  const auto space = rest.find_last_of(" \t");
  if (space == std::string::npos) fail("axis takes NAME VALUE");
  const std::string name = trim(rest.substr(0, space));
  const auto axis = parseAxisName(name);
  if (!axis) fail("unknown axis \"" + name + "\"");
  game_.input().scripted().setAxis(
      *axis,
      requireNumber("axis", "a number", trim(rest.substr(space + 1)), -kLargestAxis, kLargestAxis));
}

void ScenarioRunner::click(const std::string& path) {
  GameObject* object = game_.world().findPath(path);
  if (!object) fail("no object at \"" + path + "\"");
  Button* button = object->GetComponent<Button>();
  if (!button) fail("\"" + path + "\" has no Button");
  // Goes through the button's own Press(), so a button that refuses the press fails the line
  // instead of passing unnoticed.
  if (!button->Press())
    fail("the button \"" + path + "\" is not clickable (hidden or switched off)");
}

void ScenarioRunner::expectClickable(const std::string& path, bool want) const {
  const Button* button = objectAt(path).GetComponent<Button>();
  if (!button) fail("\"" + path + "\" has no Button");
  // The message tells the state found, the opposite of the one wanted.
  if (button->interactable() != want)
    fail("the button \"" + path + "\" is " + (want ? "not clickable" : "clickable"));
}

void ScenarioRunner::type(const std::string& path, const std::string& text) {
  GameObject* object = game_.world().findPath(path);
  // A missing object and an object without an InputField end in the same message.
  InputField* fieldUi = object ? object->GetComponent<InputField>() : nullptr;
  if (!fieldUi) fail("no input field at \"" + path + "\"");
  fieldUi->setText(text);
}

// `rest` is everything after the second word. Scene names, log texts and positions use it because
// they may contain spaces; the active and clickable checks take just the third word as the path.
void ScenarioRunner::expect(const std::vector<std::string>& words, const std::string& rest) {
  if (words.size() < 2) fail("expect what?");
  const std::string& what = words[1];
  World& world = game_.world();
  if (what == "active" || what == "inactive" || what == "missing") {
    if (words.size() < 3) fail("expect " + what + " PATH");
    const GameObject* o = world.findPath(words[2]);
    // Missing and inactive are separate answers, so `expect inactive` fails for an object that
    // does not exist.
    const std::string seen = !o ? "missing" : o->activeInHierarchy() ? "active" : "inactive";
    if (seen != what) fail("expected " + what + ", but \"" + words[2] + "\" is " + seen);
  } else if (what == "clickable" || what == "unclickable") {
    if (words.size() < 3) fail("expect " + what + " PATH");
    expectClickable(words[2], what == "clickable");
  } else if (what == "input") {
    touch_.expectInput(words);
  } else if (what == "field") {
    field(false, rest);
  } else if (what == "timescale") {
    const float want = requireNumber("expect timescale", "a number", rest, -kAnyFloat, kAnyFloat);
    const float seen = world.time().timeScale();
    if (std::abs(seen - want) > kFloatTolerance)
      fail("expected time scale " + rest + ", it is " + std::to_string(seen));
  } else if (what == "scene") {
    const std::string& seen = world.scenes().activeSceneName();
    if (seen != rest) fail("expected scene \"" + rest + "\", the scene is \"" + seen + "\"");
  } else if (what == "log" || what == "no-log" || what == "log-count") {
    expectLog(what, rest);
  } else if (what == "position") {
    expectPosition(rest);
  } else if (what == "won" || what == "lost") {
    expectEnding(what);
  } else {
    fail("unknown expectation \"" + what + "\"");
  }
}

// `won`: the level-complete panel is up; `lost`: the game-over panel is.
void ScenarioRunner::expectEnding(const std::string& want) const {
  const GameManager* manager = GameManager::instance.get();
  if (!manager) fail("expected the level " + want + ", but no level is in play");
  const auto shown = [](const Handle<GameObject>& panel) {
    const GameObject* p = panel.get();
    return p && p->activeInHierarchy();
  };
  const bool won = shown(manager->pnLevelComplete), lost = shown(manager->pnGameOver);
  // Only the wanted panel is tested; the other one matters just for the message below.
  if (want == "won" ? won : lost) return;
  const std::string seen = won    ? "the level-complete panel is up"
                           : lost ? "the game-over panel is up"
                                  : "neither the level-complete nor the game-over panel is up";
  fail("expected the level " + want + ", but " + seen);
}

GameObject& ScenarioRunner::objectAt(const std::string& path) const {
  GameObject* object = game_.world().findPath(path);
  if (!object) fail("no object at \"" + path + "\"");
  return *object;
}

// As a level script switches an object.
void ScenarioRunner::setActive(const std::string& path, const std::string& value) {
  // Checked before the path is looked up; words such as 1 or on are refused, not read as false.
  if (value != "true" && value != "false") fail("set active takes PATH true|false");
  objectAt(path).SetActive(value == "true");
}

// PATH [x, y, z] TOLERANCE: the object's world position is within TOLERANCE metres.
void ScenarioRunner::expectPosition(const std::string& rest) {
  const auto open = rest.find('['), close = rest.find(']');
  // The order check keeps the length passed to substr below from wrapping around when ] comes
  // before [.
  if (open == std::string::npos || close == std::string::npos || close < open)
    fail("expect position takes PATH [x, y, z] TOLERANCE");
  const nlohmann::json want =
      nlohmann::json::parse(rest.substr(open, close - open + 1), nullptr, false);
  const nlohmann::json tolerance = parseValue(trim(rest.substr(close + 1)));
  const bool point =
      want.is_array() && want.size() == 3 &&
      std::all_of(want.begin(), want.end(), [](const auto& v) { return v.is_number(); });
  if (!point || !tolerance.is_number() || tolerance.get<double>() < 0.0)
    fail("expect position takes PATH [x, y, z] TOLERANCE (three numbers and a distance >= 0)");
  const glm::vec3 target{want[0].get<float>(), want[1].get<float>(), want[2].get<float>()};
  // The path is everything before the [, so it may contain spaces.
  const glm::vec3 seen = objectAt(trim(rest.substr(0, open))).transform().position();
  const float away = glm::distance(seen, target);
  // A distance equal to the tolerance passes. For [1, 0, 2] 0.25, an object at (1.2, 0, 2) is 0.2
  // m away and is accepted.
  if (away > tolerance.get<float>())
    fail("expected within " + tolerance.dump() + " m of " + want.dump() + ", it is at [" +
         std::to_string(seen.x) + ", " + std::to_string(seen.y) + ", " + std::to_string(seen.z) +
         "], " + std::to_string(away) + " m away");
}

void ScenarioRunner::expectLog(const std::string& kind, const std::string& rest) {
  std::string remainder;
  const LogPattern pattern = parseQuoted(rest, remainder);
  const auto& lines = game_.world().log().lines();
  std::size_t count = 0;
  // Starts at the last mark and counts all matches, which serves the three kinds of expectation:
  // at least one, none, or an exact number.
  for (std::size_t i = markedLine_; i < lines.size(); ++i)
    count += pattern.matches(lines[i]) ? 1 : 0;
  const std::string quoted = "\"" + pattern.text + (pattern.prefix ? "*" : "") + "\"";
  if (kind == "log" && count == 0) fail("no log line " + quoted + " since the last mark");
  if (kind == "no-log" && count != 0)
    fail("log line " + quoted + " was written " + std::to_string(count) + " time(s)");
  // The number after the quoted text is read only for log-count, as && stops before requireNumber
  // for the other kinds.
  if (kind == "log-count" &&
      count != requireNumber<std::uint64_t>("expect log-count", "a whole number of lines",
                                            remainder, 0, kAnyCount))
    fail("log line " + quoted + " was written " + std::to_string(count) + " time(s), expected " +
         remainder);
}

// Serves both `set field` and `expect field`, so the two share one syntax and one lookup. The
// first blank ends the target and the rest is the value, which lets a value such as [1, 2, 3]
// contain spaces.
void ScenarioRunner::field(bool set, const std::string& rest) {
  const auto space = rest.find_first_of(" \t");
  if (space == std::string::npos) fail("expected PATH#Type.field VALUE");
  const FieldTarget target = parseTarget(rest.substr(0, space), true);
  const nlohmann::json value = parseValue(trim(rest.substr(space + 1)));

  const TypeInfo* type = nullptr;
  Component& component = componentAt(target, type);
  const FieldInfo* info = type->field(target.member);
  if (!info) fail(target.type + " has no field \"" + target.member + "\"");

  if (!set) {
    const nlohmann::json seen = info->get(component);
    if (!valuesMatch(seen, value)) fail("expected " + value.dump() + ", seen " + seen.dump());
    return;
  }
  // Gives the decoder what it needs from the running game: a value that refers to another object
  // is looked up by path in the current world, and an unknown path throws.
  struct SceneContext final : DecodeContext {
    Game& game;
    explicit SceneContext(Game& g) : game(g) {}
    GameObject& findObject(std::string_view path) const override {
      GameObject* o = game.world().findPath(path);
      if (!o) throw FieldError("no object at \"" + std::string(path) + "\"");
      return *o;
    }
    const TypeRegistry& registry() const override { return game.registry(); }
    const Layers& layers() const override { return game.world().layers(); }
  };
  info->set(component, value, SceneContext(game_));
}

void ScenarioRunner::call(const std::string& rest) {
  const auto words = splitWords(rest);
  if (words.empty()) fail("call PATH#Type.method [INT]");
  const FieldTarget target = parseTarget(words[0], true);
  const TypeInfo* type = nullptr;
  Component& component = componentAt(target, type);
  const MethodInfo* method = type->method(target.member);
  if (!method) fail(target.type + " has no bindable method \"" + target.member + "\"");
  // A method without an argument needs no number and is passed 0.
  if (method->arg != MethodInfo::Arg::None && words.size() < 2)
    fail(target.member + " takes a number");
  method->invoke(component, words.size() > 1 ? wholeNumber("call", words[1]) : 0);
}

}  // namespace hc
