#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/World.h"
#include "game/player/BulletSource.h"

namespace hc {

class Input;
class TypeRegistry;

// On each gun's hand object; fires "Fire1" while the gun is in the hands, in
// one of three modes the scene chooses:
//   stream (IsAutoGun)        the particles of BulletPrefab's object play on
//                             shot frames while the button is held; in
//                             level 1 its box collider is on only then;
//   bubble (IsBubbleoGun)     the first shot blows one bubble at the muzzle,
//                             which grows on each shot frame while held and,
//                             once full, flies off when the button is not
//                             held, pushed along the gun's aim;
//   single                    each press fires one projectile per fire point,
//                             which lives 5 s.
// Shots come at most `fireRate` times a second; a shot frame lights the
// muzzle flashes.
class Firing : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kProjectileLife = 5.0;

  float fireRate = 15.0f;
  std::vector<Handle<GameObject>> FirePoint;
  BulletSource BulletPrefab;
  float Force = 700.0f;
  Handle<GameObject> MuzzleFllash1;
  Handle<GameObject> MuzzleFllash2;
  bool isGunInHand = false;
  bool IsAutoGun = false;
  bool IsBubbleoGun = false;

  void Start() override;
  void Update() override;

  void Shoot();

  float nextShotAt() const { return static_cast<float>(nextTimeToFire); }
  Handle<GameObject> bubble() const { return Temporary_Bubbles; }
  std::int32_t bubblesMade() const { return CountBubbleShootAtaTime; }

 private:
  void streamStep();
  void singleStep();
  void bubbleStep();
  bool fireTimeHasCome() const;
  void markShot(const char* line);
  void showFlashes(bool shown);
  void playStream(bool firing);
  void blowBubble();
  void releaseBubble();

  double nextTimeToFire = 0.0;
  std::int32_t CountBubbleShootAtaTime = 1;
  Handle<GameObject> Temporary_Bubbles;
  Input* input_ = nullptr;
};

}  // namespace hc
