/*
 * Runs the JSON parser with a callback that mirrors the parser's position in a stack of frames, so
 * limits and duplicate keys are checked while the text is being read and a fault found there can
 * be located. A failed check throws out of the callback, which ends the parse at once. The stack
 * starts afresh for each text, but the value count belongs to the reader and carries over from one
 * text to the next.
 */
#include "engine/scene/JsonReader.h"

#include <unordered_set>
#include <vector>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLimits.h"

namespace hc {
namespace {

using Event = nlohmann::json::parse_event_t;

// Follows the parser through the text, so a fault can be named by its JSON
// pointer: one frame per open object or array.
class PointerTracker {
 public:
  PointerTracker(const std::string& file, std::size_t& values) : file_(file), values_(values) {}

  void onEvent(Event event, const nlohmann::json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        open(event == Event::array_start);
        break;
      case Event::key:
        key(parsed.get_ref<const std::string&>());
        break;
      case Event::value:
        count();
        finished();
        break;
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        finished();
        break;
    }
  }

  std::string pointer() const {
    std::string out;
    for (const Frame& f : frames_)
      out = f.array ? out + "/" + std::to_string(f.index) : jsonPointerTo(out, f.key);
    return out;
  }

  [[noreturn]] void fail(const std::string& message) const {
    throw SceneError(file_, pointer(), message);
  }

 private:
  struct Frame {
    bool array = false;
    std::size_t index = 0;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  // The depth is checked before the push, so on failure the frames still end at the place where
  // the refused object or array starts.
  void open(bool array) {
    if (frames_.size() >= static_cast<std::size_t>(SceneLimits::kMaxDepth))
      fail("objects and arrays are nested deeper than " + std::to_string(SceneLimits::kMaxDepth) +
           " levels");
    count();
    frames_.push_back({array, 0, "", {}});
  }
  void key(const std::string& name) {
    Frame& f = frames_.back();
    f.key = name;
    if (!f.keys.insert(name).second) fail("the key \"" + name + "\" appears twice in one object");
  }
  void count() {
    if (++values_ > SceneLimits::kMaxValues)
      fail("the scene has more than " + std::to_string(SceneLimits::kMaxValues) + " JSON values");
  }
  // Steps the enclosing array to its next element, after a scalar or after a nested container has
  // closed. An object needs no step, since its next key event replaces the key.
  void finished() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  const std::string& file_;
  std::size_t& values_;
  std::vector<Frame> frames_;
};

}  // namespace

nlohmann::json JsonReader::parse(std::string_view text, const std::string& file) {
  PointerTracker tracker(file, values_);
  const nlohmann::json::parser_callback_t follow = [&tracker](int, Event event,
                                                              nlohmann::json& parsed) {
    tracker.onEvent(event, parsed);
    return true;
  };
  try {
    return nlohmann::json::parse(text, follow, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::parse_error& e) {
    throw SceneError(file, "", std::string("not valid JSON (") + e.what() + ")");
  } catch (const nlohmann::json::out_of_range& e) {  // a number past the range of a double
    // The number has raised no event yet, so the frames still point at it: for {"a": [1, 1e400]}
    // the array index is 1 and the pointer is /a/1.
    tracker.fail(std::string("a number is too large (") + e.what() + ")");
  }
}

}  // namespace hc
