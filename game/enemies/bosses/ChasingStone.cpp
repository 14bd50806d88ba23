/*
 * Flies along a direction fixed once in Start, where the hero is looked up and a speed drawn
 * between the two bounds. Update only multiplies the two by the frame time, so later moves of the
 * hero change nothing.
 */
#include "game/enemies/bosses/ChasingStone.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/SceneLookup.h"
#include "game/player/Player.h"

namespace fen::game {

FEN_REGISTER(ChasingStone) {
  t.Field("player", &ChasingStone::player);
  t.Field("speedMin", &ChasingStone::speedMin);
  t.Field("speedMax", &ChasingStone::speedMax);
  t.Field("speed", &ChasingStone::speed);
  t.Field("direction", &ChasingStone::direction);
}

namespace {
constexpr float kSamePlace = 1e-5f;
}

void ChasingStone::Start() {
  player = SceneLookup::FindActive<game::Player>();
  direction = {0, 0};
  if (player) {
    Vec3 to = player->transform().Position() - transform().Position();
    float length = std::sqrt(to.x * to.x + to.y * to.y);
    // Scaled to length one so that speed alone sets the pace: an offset of (3, 4) has length 5 and
    // gives (0.6, 0.8). Nearer than the threshold there is no division and the stone stays put.
    if (length > kSamePlace) direction = {to.x / length, to.y / length};
  }
  speed = Random::Range(speedMin, speedMax);
}

// In the stone's own axes, as it was thrown.
void ChasingStone::Update() {
  float step = speed * Time::DeltaTime();
  Vec2 right = transform().Right(), up = transform().Up();
  Vec2 d = right * (direction.x * step) + up * (direction.y * step);
  transform().Translate({d.x, d.y, 0});
}

}  // namespace fen::game
