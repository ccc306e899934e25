#pragma once

#include <cstdint>

namespace hc {

class Store;

// The player's progress record over the persistent store. Every access
// through Instance() sees what is in the store at that moment (the coin
// counter writes "score" straight into the store, and a later property write
// must carry that total along); every property write saves all eight keys and
// flushes once.
class Preferences {
 public:
  static Preferences& Instance();

  std::int32_t Level();
  std::int32_t LevelUnlock();
  std::int32_t Score();
  std::int32_t RateUs();
  std::int32_t Control();
  std::int32_t SwordSelected();
  std::int32_t Sword1Unlock();
  std::int32_t Sword2Unlock();
  void setLevel(std::int32_t v);
  void setLevelUnlock(std::int32_t v);
  void setScore(std::int32_t v);
  void setRateUs(std::int32_t v);
  void setControl(std::int32_t v);
  void setSwordSelected(std::int32_t v);
  void setSword1Unlock(std::int32_t v);
  void setSword2Unlock(std::int32_t v);

  void Load();
  void Save();
  void Reset();  // deletes every key of the store, not only these eight

 private:
  explicit Preferences(Store& store) : store_(&store) {}
  std::int32_t read(const char* key, std::int32_t fallback) const;
  void write(std::int32_t Preferences::*field, std::int32_t value);

  Store* store_;
  std::int32_t _level = 1;
  std::int32_t _levelUnlock = 1;
  std::int32_t _score = 0;
  std::int32_t _rateUs = 1;
  std::int32_t _SwordSelected = 1;
  std::int32_t _Sword1Unlock = 0;
  std::int32_t _Sword2Unlock = 0;
  std::int32_t _control = 1;
};

}  // namespace hc
