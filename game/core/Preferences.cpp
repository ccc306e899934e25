/*
 * Ties each property to its store key through one table, which loading and saving both walk. A
 * single read refreshes just its own field, while a write goes through the whole table twice, once
 * to load and once to save.
 */
#include "game/core/Preferences.h"

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"

namespace hc {

const Preferences::Field Preferences::kFields[8] = {
    {&Preferences::_level, &StoreKeys::Level},
    {&Preferences::_levelUnlock, &StoreKeys::LevelUnlock},
    {&Preferences::_score, &StoreKeys::Score},
    {&Preferences::_rateUs, &StoreKeys::RateUs},
    {&Preferences::_control, &StoreKeys::Control},
    {&Preferences::_SwordSelected, &StoreKeys::SwordSelected},
    {&Preferences::_Sword1Unlock, &StoreKeys::Sword1Unlock},
    {&Preferences::_Sword2Unlock, &StoreKeys::Sword2Unlock},
};

Preferences Preferences::Instance(const World& world) {
  // Reads go to the store on every access, which gives what a freshly loaded
  // record would without loading all eight keys each time.
  return Preferences(world.service<Store>());
}

Preferences::Preferences(Store* store) : store_(store) {}

std::int32_t Preferences::read(std::int32_t& field, const IntKey& key) const {
  return field = readKey(store_, key);
}

void Preferences::write(std::int32_t Preferences::*field, std::int32_t value) {
  // Without this load the save would put back old values: if this object last read a score of 300
  // and the store now holds 500, writing the level would return it to 300.
  Load();
  this->*field = value;
  Save();
}

void Preferences::Load() {
  for (const Field& f : kFields) this->*f.field = readKey(store_, *f.key);
}

void Preferences::Save() {
  if (!store_) return;
  for (const Field& f : kFields) writeKey(store_, *f.key, this->*f.field);
  store_->flush();
}

void Preferences::Reset() {
  if (store_) {
    store_->deleteAll();
    store_->flush();
  }
  // With the keys gone, this sets the fields to their fallbacks.
  Load();
}

}  // namespace hc
