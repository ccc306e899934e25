#include "game/core/ScoreScript.h"

#include <limits>
#include <string>

#include "engine/platform/Store.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/StoreKeys.h"

namespace hc {

void ScoreScript::Start() {
  instance = this;
  refresh();
}

void ScoreScript::refresh() {
  score = readKey(world().service<Store>(), StoreKeys::Score);
  show();
}

void ScoreScript::show() {
  SetText(textScore, std::to_string(score));
}

void ScoreScript::Coinsadd() {
  currentscore = world().random().range(kAwardMin, kAwardMax + 1);
  // The total stops at the largest number it can hold rather than wrap round.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  score = score > kMost - currentscore ? kMost : score + currentscore;
  show();
  // Not flushed here: a win flushes it at once (GameManager), other awards
  // reach the disk with the next save.
  writeKey(world().service<Store>(), StoreKeys::Score, score);
  currentscore = 0;
}

void ScoreScript::NewRandomObject() {
  if (scoreobjects.empty()) return;
  const int drawn = world().random().range(0, static_cast<int>(scoreobjects.size()));
  if (static_cast<std::size_t>(curentindex) < scoreobjects.size())
    Deactivate(scoreobjects[static_cast<std::size_t>(curentindex)]);
  curentindex = drawn;
  Activate(scoreobjects[static_cast<std::size_t>(curentindex)]);
  Coinsadd();
}

void ScoreScript::registerType(TypeRegistry& r) {
  r.add<ScoreScript>("ScoreScript")
      .field("scoreobjects", &ScoreScript::scoreobjects)
      .field("score", &ScoreScript::score)
      .field("currentscore", &ScoreScript::currentscore)
      .field("textScore", &ScoreScript::textScore)
      .readOnly("curentindex", &ScoreScript::shownIndex)
      .method("Coinsadd", &ScoreScript::Coinsadd)
      .method("NewRandomObject", &ScoreScript::NewRandomObject);
}

}  // namespace hc
