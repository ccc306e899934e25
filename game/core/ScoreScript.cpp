#include "game/core/ScoreScript.h"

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
  score += currentscore;
  show();
  // Not flushed: the next save of the progress record carries it to disk.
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
