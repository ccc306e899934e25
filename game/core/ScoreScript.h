#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace hc {

class TypeRegistry;

// The coin counter: shows the coin total from the store every frame and adds
// a random award when a level is won.
class ScoreScript : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static inline Handle<ScoreScript> instance;

  std::vector<Handle<GameObject>> scoreobjects;
  std::int32_t score = 0;
  std::int32_t currentscore = 0;
  Handle<Text> textScore;

  void Start() override;
  void Update() override { refresh(); }

  std::int32_t shownIndex() const { return curentindex; }
  void Coinsadd();
  void NewRandomObject();

 private:
  static constexpr int kAwardMin = 100;
  static constexpr int kAwardMax = 199;
  void refresh();
  void show();

  std::int32_t curentindex = 0;
};

}  // namespace hc
