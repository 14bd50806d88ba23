/*
 * Moves left at a steady speed whether or not there is a hero, and asks for its line on each frame
 * it spends just ahead of him.
 */
#include "game/farm/sky/Crow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/story/spray/CureEffects.h"

namespace fen::game {

FEN_REGISTER(Crow) {
  t.Field("voiceOver", &Crow::voiceOver);
}

namespace {
constexpr float kFlightSpeed = 3;
constexpr float kAheadOfHero = 5;  // the crow speaks within this many units ahead of him
}  // namespace

void Crow::Update() {
  transform().Translate({-kFlightSpeed * Time::DeltaTime(), 0, 0});
  Player* hero = kit::Hero();
  if (!hero) return;
  float ahead = transform().Position().x - hero->transform().Position().x;
  // Past a hero who stands still the window lasts about 1.7 s: 5 units at 3 per second. Once the
  // crow is level with him or behind, it stops asking.
  if (ahead > 0 && ahead < kAheadOfHero) cure::SpeakIfFree(voiceOver);
}

}  // namespace fen::game
