/*
 * Gives the hero the same downward velocity on entering, staying and leaving, through one shared
 * helper.
 */
#include "game/story/props/SendDown.h"

#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(SendDown) {}

namespace {
constexpr float kDownSpeed = -10;
}  // namespace

void SendDown::PushDown(Collider2D* other) {
  Player* hero = kit::HeroOf(other);
  // The whole velocity is replaced, so sideways speed is lost too; pushing on exit as well means
  // he leaves still moving down at 10.
  if (hero && hero->isPlaying) hero->velocity = Vec3(0, kDownSpeed, 0);
}

void SendDown::OnTriggerEnter2D(Collider2D* other) {
  PushDown(other);
}

void SendDown::OnTriggerStay2D(Collider2D* other) {
  PushDown(other);
}

void SendDown::OnTriggerExit2D(Collider2D* other) {
  PushDown(other);
}

}  // namespace fen::game
