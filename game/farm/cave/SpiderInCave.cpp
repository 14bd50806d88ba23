/*
 * Each frame adds to a timer and, once the delay is over and the hero is near enough, throws one
 * net at where he stands at that moment. Update decides when; Attack restarts the timer, launches
 * the net and may ask for a voice line through the shared voice handler.
 */
#include "game/farm/cave/SpiderInCave.h"

#include <cmath>

#include "engine/components/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"
#include "game/screens/LevelVOHandler.h"

namespace fen::game {

FEN_REGISTER(SpiderInCave) {
  t.Field("netPrefab", &SpiderInCave::netPrefab);
  t.Field("gunPosition", &SpiderInCave::gunPosition);
  t.Field("attackdelay", &SpiderInCave::attackdelay);
  t.Field("attackAftertime", &SpiderInCave::attackAftertime);
  t.Field("speed", &SpiderInCave::speed);
  t.Field("voiceOver", &SpiderInCave::voiceOver);
}

namespace {
constexpr float kReach = 3;
}  // namespace

void SpiderInCave::Update() {
  Player* hero = kit::Hero();
  if (!hero || !hero->isPlaying || hero->HelperScreenShown()) return;
  // Time also builds up while the hero is out of reach, so a rested spider throws on the first
  // frame he comes near.
  attackAftertime += Time::DeltaTime();
  Vec3 h = hero->transform().Position();
  if (attackdelay < attackAftertime && std::fabs(h.x - transform().Position().x) < kReach)
    Attack(h);
}

void SpiderInCave::Attack(Vec3 heroPosition) {
  attackAftertime = 0;
  Vec2 d = Vec2(heroPosition) - Vec2(transform().Position());
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // A zero length would divide by zero, so the net then gets no velocity. Otherwise d = (1.5, 2)
  // has length 2.5 and gives (0.6, 0.8), which makes the net's speed independent of distance.
  Vec2 direction = length > 0 ? d / length : Vec2();
  Vec3 at = gunPosition ? gunPosition->transform().Position() : transform().Position();
  if (GameObject* net = kit::SpawnIfSet(netPrefab, at, 0))
    if (auto* body = net->GetComponent<Rigidbody2D>()) body->SetVelocity(direction * speed);
  LevelVOHandler* vo = LevelVOHandler::instance;
  if (vo && vo->CanIPlayVO() && voiceOver) {
    // The count is kept on the handler, so spiders share it, and it rises only when a line may
    // play.
    vo->spiderVOCount += 1;
    vo->PlayLimitedVoiceOver(voiceOver, vo->spiderVOCount);
  }
}

}  // namespace fen::game
