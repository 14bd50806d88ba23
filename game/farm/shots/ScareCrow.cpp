/*
 * Moves by hops that the animation times: Patrol triggers "move", sets a velocity and raises
 * moving, and the clip's end event calls OnStopMoving, which lowers it so the next frame may start
 * another hop. Touches go either to TouchedByHero or to HitBy, and the shot that uses up the
 * health leads to Defeated. That stops the body and plays "dead", whose own event calls OnDeath to
 * remove the object.
 */
#include "game/farm/shots/ScareCrow.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/farm/FarmSteps.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(ScareCrow) {
  t.Field("anim", &ScareCrow::anim);
  t.Field("renderer", &ScareCrow::renderer);
  t.Field("leftTransform", &ScareCrow::leftTransform);
  t.Field("rightTransform", &ScareCrow::rightTransform);
  t.Field("moveSpeed", &ScareCrow::moveSpeed);
  t.Field("rb", &ScareCrow::rb);
  t.Field("moving", &ScareCrow::moving);
  t.Field("stop", &ScareCrow::stop);
  t.Field("right", &ScareCrow::right);
  t.Field("left", &ScareCrow::left);
  t.Field("pointToAdd", &ScareCrow::pointToAdd);
  t.Field("coinToAdd", &ScareCrow::coinToAdd);
  t.Field("health", &ScareCrow::health);
  t.Field("Effect", &ScareCrow::Effect);
  t.Field("walnutIcon", &ScareCrow::walnutIcon);
  t.Op("OnStopMoving", &ScareCrow::OnStopMoving);
  t.Op("OnDeath", &ScareCrow::OnDeath);
}

namespace {
constexpr int kShieldPowers = 2;
}  // namespace

void ScareCrow::Start() {
  walnutIcon = farm::ChildObject(*this, 0);
  anim = Object()->GetComponent<Animator>();
  renderer = Object()->GetComponent<SpriteRenderer>();
  rb = Object()->GetComponent<Rigidbody2D>();
  // Range(0, 2) gives 0 or 1, so either direction may come first.
  left = Random::Range(0, 2) == 0;
  right = !left;
}

void ScareCrow::Update() {
  Player* hero = kit::Hero();
  // This holds back new hops only; one already under way runs on until its end event.
  if (!hero || !hero->isPlaying || hero->HelperScreenShown()) return;
  Patrol();
}

// The direction is updated even in mid-hop, but the velocity and the mirrored sprite follow at the
// next hop. A hop may therefore carry the scarecrow past a mark, and the one after it leads back.
void ScareCrow::Patrol() {
  float x = transform().Position().x;
  if (rightTransform && x > rightTransform->transform().Position().x) {
    left = true;
    right = false;
  }
  if (leftTransform && x < leftTransform->transform().Position().x) {
    left = false;
    right = true;
  }
  // moving must be cleared by the clip's event, or no further hop starts. While stop is set the
  // scarecrow keeps its place between hops.
  if (stop || moving || health <= 0) return;
  if (renderer) renderer->SetFlipX(left);
  if (anim) anim->SetTrigger("move");
  SetVelocityX(left ? -moveSpeed : moveSpeed);
  moving = true;
}

void ScareCrow::SetVelocityX(float x) {
  // Keeps the vertical speed, so setting the hop's speed does not cancel a fall.
  if (rb) rb->SetVelocity({x, rb->Velocity().y});
}

void ScareCrow::OnStopMoving() {
  moving = false;
  if (rb) rb->SetVelocity({0, 0});
}

// Removal waits for this event, so the death clip can play to its end.
void ScareCrow::OnDeath() {
  Destroy(Object());
}

void ScareCrow::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  Player* hero = kit::HeroOf(other);
  GameManager* gm = GameManager::Instance;
  // A hero with 2 or more powers goes through unharmed: he drops to the bullet test below. Without
  // a GameManager he counts as unshielded.
  if (hero && hero->isPlaying && (!gm || gm->powers < kShieldPowers)) {
    TouchedByHero();
    return;
  }
  // A defeated scarecrow has switched its collider off; a second shot of the same physics
  // step finds it so.
  if (farm::IsHeroBullet(*other->Object()) && health > 0) HitBy(*other->Object());
}

void ScareCrow::TouchedByHero() {
  Log::Info("Touched");
  if (Object()->name != "Kill Zone") Log::Info(Object()->name + " is killer");
  if (LevelManager::Instance) LevelManager::Instance->KillPlayer();
}

// With a health of 2, the first shot leaves 1 and only scores and shows its effects; the second
// reaches 0 and defeats the scarecrow as well.
void ScareCrow::HitBy(GameObject& bullet) {
  Log::Info("COllided with Bullet");
  health -= 1;
  Log::Info("Collided Object Name  " + bullet.name);
  Destroy(&bullet);
  // coinToAdd is what enters the score, while pointToAdd is only the number that floats up; the
  // two are set separately.
  if (GameManager* gm = GameManager::Instance) gm->AddPoint(coinToAdd);
  farm::PlayKnock();
  if (GameObject* burst = kit::SpawnIfSet(Effect, transform().Position())) {
    if (auto* ps = burst->GetComponent<ParticleSystem>()) ps->Play();
  }
  if (pointToAdd != 0)
    kit::ShowFloatingText(std::to_string(pointToAdd), transform().Position(), kit::kRewardWhite);
  if (health <= 0) Defeated();
}

// Runs with health at 0, which bars Patrol from starting a hop and the trigger from counting
// another shot. The collider goes off so the body does not harm the hero during the death clip.
void ScareCrow::Defeated() {
  if (GameManager* gm = GameManager::Instance) gm->trashCount++;
  kit::SetShown(walnutIcon, false);
  if (anim) anim->SetTrigger("dead");
  if (rb) rb->SetVelocity({0, 0});
  if (auto* c = Object()->GetComponent<Collider2D>()) c->SetEnabled(false);
}

}  // namespace fen::game
