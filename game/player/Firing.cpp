#include "game/player/Firing.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "game/core/Preferences.h"
#include "game/player/IncreaseBubbleSize.h"

namespace hc {
namespace {

const glm::vec3 kProjectileTurn{-90.0f, 0.0f, 0.0f};
constexpr std::int32_t kNoBubbleYet = 1;
constexpr std::int32_t kBubbleMade = 2;

void push(GameObject& shot, const GameObject& firePoint, float force) {
  if (auto* body = shot.GetComponent<Rigidbody>())
    body->AddForce(force * firePoint.transform().forward());
}

}  // namespace

void Firing::Start() {
  input_ = world().service<Input>();
}

void Firing::Update() {
  if (!isGunInHand || !input_) return;
  world().log().write("Gun In Hand");
  if (IsAutoGun)
    streamStep();
  else if (IsBubbleoGun)
    bubbleStep();
  else
    singleStep();
}

bool Firing::fireTimeHasCome() const {
  return Time::reached(world().time().time(), nextTimeToFire);
}

void Firing::markShot(const char* line) {
  showFlashes(true);
  nextTimeToFire = world().time().time() + 1.0 / fireRate;
  world().log().write(line);
}

void Firing::showFlashes(bool shown) {
  SetActive(MuzzleFllash1, shown);
  SetActive(MuzzleFllash2, shown);
}

// With a frame rate above the fire rate, a held button so plays the stream
// on the shot frames and stops it on the frames between.
void Firing::streamStep() {
  const bool firing = input_->buttonHeld(InputButton::Fire1) && fireTimeHasCome();
  if (firing)
    markShot("Im Firing");
  else
    showFlashes(false);
  playStream(firing);
}

// Level 1's stream is also a solid box while it flows.
void Firing::playStream(bool firing) {
  GameObject* stream = BulletPrefab.object.get();
  if (!stream) return;
  if (auto* particles = stream->GetComponent<ParticleSystem>())
    firing ? particles->Play() : particles->Stop();
  if (Preferences::Instance(world()).Level() == 1)
    if (auto* box = stream->GetComponent<BoxCollider>()) box->setEnabled(firing);
}

void Firing::singleStep() {
  if (input_->buttonDown(InputButton::Fire1) && fireTimeHasCome()) {
    markShot("Im Firing");
    Shoot();
  } else {
    showFlashes(false);
  }
}

void Firing::Shoot() {
  for (const Handle<GameObject>& point : FirePoint) {
    const GameObject* muzzle = point.get();
    if (!muzzle) continue;
    const Transform& at = muzzle->transform();
    GameObject* shot = world().instantiate(BulletPrefab.templateName, at.position(), at.rotation());
    if (!shot) continue;
    shot->transform().rotateLocal(eulerDegrees(kProjectileTurn));
    push(*shot, *muzzle, Force);
    world().destroy(*shot, kProjectileLife);
  }
}

void Firing::bubbleStep() {
  if (input_->buttonHeld(InputButton::Fire1) && fireTimeHasCome()) {
    markShot("Im Firing Bubble");
    blowBubble();
  } else {
    showFlashes(false);
    releaseBubble();
  }
}

// One bubble per gun and level: the first shot frame makes it (the copy at
// the last fire point is the one kept), later ones take it back to the gun.
void Firing::blowBubble() {
  if (CountBubbleShootAtaTime == kNoBubbleYet) {
    for (const Handle<GameObject>& point : FirePoint) {
      const GameObject* muzzle = point.get();
      if (!muzzle) continue;
      const Transform& at = muzzle->transform();
      Temporary_Bubbles =
          world().instantiate(BulletPrefab.templateName, at.position(), at.rotation());
    }
    CountBubbleShootAtaTime = kBubbleMade;
  }
  GameObject* bubble = Temporary_Bubbles.get();
  if (!bubble) return;
  bubble->transform().setParent(&transform(), true);
  if (auto* growth = bubble->GetComponent<IncreaseBubbleSize>()) growth->Bubble();
}

// Repeated on every frame without a shot, so a flying bubble keeps being
// pushed along the gun's aim.
void Firing::releaseBubble() {
  GameObject* bubble = Temporary_Bubbles.get();
  if (CountBubbleShootAtaTime != kBubbleMade || !bubble) return;
  const auto* growth = bubble->GetComponent<IncreaseBubbleSize>();
  if (!growth || !growth->BubbleEnoughSize) return;
  if (auto* sphere = bubble->GetComponent<SphereCollider>(); sphere && !sphere->isTrigger) {
    sphere->isTrigger = true;
    sphere->setEnabled(false);  // the shape is built anew as a trigger
    sphere->setEnabled(true);
  }
  if (auto* body = bubble->GetComponent<Rigidbody>(); body && body->isKinematic())
    body->setKinematic(false);
  for (const Handle<GameObject>& point : FirePoint) {
    if (const GameObject* muzzle = point.get()) push(*bubble, *muzzle, Force);
    bubble->transform().setParent(nullptr, true);
  }
}

void Firing::registerType(TypeRegistry& r) {
  r.add<Firing>("Firing")
      .field("fireRate", &Firing::fireRate)
      .field("FirePoint", &Firing::FirePoint)
      .field("BulletPrefab", &Firing::BulletPrefab)
      .field("Force", &Firing::Force)
      .field("MuzzleFllash1", &Firing::MuzzleFllash1)
      .field("MuzzleFllash2", &Firing::MuzzleFllash2)
      .field("isGunInHand", &Firing::isGunInHand)
      .field("IsAutoGun", &Firing::IsAutoGun)
      .field("IsBubbleoGun", &Firing::IsBubbleoGun)
      .readOnly("nextTimeToFire", &Firing::nextShotAt)
      .readOnly("Temporary_Bubbles", &Firing::bubble)
      .readOnly("CountBubbleShootAtaTime", &Firing::bubblesMade)
      .method("Shoot", &Firing::Shoot);
}

}  // namespace hc
