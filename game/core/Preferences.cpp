#include "game/core/Preferences.h"

#include "engine/platform/Store.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

Store& activeStore() {
  if (World* w = World::current())
    if (Store* s = w->service<Store>()) return *s;
  static Store detached;  // no store in this world: progress lives in memory only
  return detached;
}

}  // namespace

Preferences& Preferences::Instance() {
  // The record re-reads the store on every read and before every save, which
  // gives what a freshly loaded record would, without loading all eight keys
  // on each access.
  static Preferences record(activeStore());
  record.store_ = &activeStore();
  return record;
}

std::int32_t Preferences::read(const char* key, std::int32_t fallback) const {
  return store_->getInt(key, fallback);
}

std::int32_t Preferences::Level() {
  return _level = read("level", 1);
}
std::int32_t Preferences::LevelUnlock() {
  return _levelUnlock = read("levelUnlock", 1);
}
std::int32_t Preferences::Score() {
  return _score = read("score", 0);
}
std::int32_t Preferences::RateUs() {
  return _rateUs = read("rateUs", 1);
}
std::int32_t Preferences::Control() {
  return _control = read("control", 1);
}
std::int32_t Preferences::SwordSelected() {
  return _SwordSelected = read("swordSelected", 1);
}
std::int32_t Preferences::Sword1Unlock() {
  return _Sword1Unlock = read("sword1Unlock", 0);
}
std::int32_t Preferences::Sword2Unlock() {
  return _Sword2Unlock = read("sword2Unlock", 0);
}

void Preferences::setLevel(std::int32_t v) {
  write(&Preferences::_level, v);
}
void Preferences::setLevelUnlock(std::int32_t v) {
  write(&Preferences::_levelUnlock, v);
}
void Preferences::setScore(std::int32_t v) {
  write(&Preferences::_score, v);
}
void Preferences::setRateUs(std::int32_t v) {
  write(&Preferences::_rateUs, v);
}
void Preferences::setControl(std::int32_t v) {
  write(&Preferences::_control, v);
}
void Preferences::setSwordSelected(std::int32_t v) {
  write(&Preferences::_SwordSelected, v);
}
void Preferences::setSword1Unlock(std::int32_t v) {
  write(&Preferences::_Sword1Unlock, v);
}
void Preferences::setSword2Unlock(std::int32_t v) {
  write(&Preferences::_Sword2Unlock, v);
}

void Preferences::write(std::int32_t Preferences::*field, std::int32_t value) {
  Load();
  this->*field = value;
  Save();
}

void Preferences::Load() {
  _level = read("level", 1);
  _levelUnlock = read("levelUnlock", 1);
  _score = read("score", 0);
  _rateUs = read("rateUs", 1);
  _control = read("control", 1);
  _SwordSelected = read("swordSelected", 1);
  _Sword1Unlock = read("sword1Unlock", 0);
  _Sword2Unlock = read("sword2Unlock", 0);
}

void Preferences::Save() {
  store_->setInt("level", _level);
  store_->setInt("levelUnlock", _levelUnlock);
  store_->setInt("score", _score);
  store_->setInt("rateUs", _rateUs);
  store_->setInt("control", _control);
  store_->setInt("swordSelected", _SwordSelected);
  store_->setInt("sword1Unlock", _Sword1Unlock);
  store_->setInt("sword2Unlock", _Sword2Unlock);
  store_->flush();
}

void Preferences::Reset() {
  store_->deleteAll();
  store_->flush();
  Load();
}

}  // namespace hc
