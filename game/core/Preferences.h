#pragma once

#include <cstdint>

#include "game/core/StoreKeys.h"

namespace hc {

class Store;
class World;

// The player's progress record over the world's progress store. Every read
// sees what is in the store at that moment (the coin counter writes "score"
// straight into the store, and a later property write must carry that total
// along); every property write saves all eight keys and flushes once.
class Preferences {
 public:
  // The record over `world`'s store. Without a store it reads the defaults
  // and keeps nothing.
  static Preferences Instance(const World& world);
  explicit Preferences(Store* store);

  std::int32_t Level() { return read(_level, StoreKeys::Level); }
  std::int32_t LevelUnlock() { return read(_levelUnlock, StoreKeys::LevelUnlock); }
  std::int32_t Score() { return read(_score, StoreKeys::Score); }
  std::int32_t RateUs() { return read(_rateUs, StoreKeys::RateUs); }
  std::int32_t Control() { return read(_control, StoreKeys::Control); }
  std::int32_t SwordSelected() { return read(_SwordSelected, StoreKeys::SwordSelected); }
  std::int32_t Sword1Unlock() { return read(_Sword1Unlock, StoreKeys::Sword1Unlock); }
  std::int32_t Sword2Unlock() { return read(_Sword2Unlock, StoreKeys::Sword2Unlock); }
  void setLevel(std::int32_t v) { write(&Preferences::_level, v); }
  void setLevelUnlock(std::int32_t v) { write(&Preferences::_levelUnlock, v); }
  void setScore(std::int32_t v) { write(&Preferences::_score, v); }
  void setRateUs(std::int32_t v) { write(&Preferences::_rateUs, v); }
  void setControl(std::int32_t v) { write(&Preferences::_control, v); }
  void setSwordSelected(std::int32_t v) { write(&Preferences::_SwordSelected, v); }
  void setSword1Unlock(std::int32_t v) { write(&Preferences::_Sword1Unlock, v); }
  void setSword2Unlock(std::int32_t v) { write(&Preferences::_Sword2Unlock, v); }

  void Load();
  void Save();
  void Reset();  // deletes every key of the store, not only these eight

 private:
  struct Field {
    std::int32_t Preferences::*field;
    const IntKey* key;
  };
  static const Field kFields[8];  // load and save order

  std::int32_t read(std::int32_t& field, const IntKey& key) const;
  void write(std::int32_t Preferences::*field, std::int32_t value);

  Store* store_;
  std::int32_t _level = StoreKeys::Level.fallback;
  std::int32_t _levelUnlock = StoreKeys::LevelUnlock.fallback;
  std::int32_t _score = StoreKeys::Score.fallback;
  std::int32_t _rateUs = StoreKeys::RateUs.fallback;
  std::int32_t _SwordSelected = StoreKeys::SwordSelected.fallback;
  std::int32_t _Sword1Unlock = StoreKeys::Sword1Unlock.fallback;
  std::int32_t _Sword2Unlock = StoreKeys::Sword2Unlock.fallback;
  std::int32_t _control = StoreKeys::Control.fallback;
};

}  // namespace hc
