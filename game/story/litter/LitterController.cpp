/*
 * Drives the wolf with three flags while the game is playing. Once isLittering is raised, Approach
 * moves the wolf left until it drops its first piece and sets littered; RunBack then takes it
 * right, past its home point, dropping the second. EndRunIfHome clears isLittering and littered
 * and advances number, the index into both runPoints and litterPoints. A trigger touched during a
 * run just sets isLittering again, so runs are not queued.
 */
#include "game/story/litter/LitterController.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/kit/ActorKit.h"
#include "game/player/Player.h"

namespace fen::game {

Ref<LitterController> LitterController::instance;

FEN_REGISTER(LitterController) {
  t.Static("instance", &LitterController::instance);
  t.Field("wolf", &LitterController::wolf);
  t.Field("litterPrefab", &LitterController::litterPrefab);
  t.Field("animator", &LitterController::animator);
  t.Field("litterPoints", &LitterController::litterPoints);
  t.Field("runPoints", &LitterController::runPoints);
  t.Field("number", &LitterController::number);
  t.Field("speed", &LitterController::speed);
  t.Field("isLittering", &LitterController::isLittering);
  t.Field("littered", &LitterController::littered);
  t.Field("secondlitter", &LitterController::secondlitter);
  t.Field("audioSource", &LitterController::audioSource);
  t.Field("litterSound", &LitterController::litterSound);
  t.StaticReset(&LitterController::ResetStatics);
}

namespace {
constexpr float kApproachSpeed = 6;
constexpr float kHomeRaise = 0.4f;
constexpr float kDropBelow = 0.5f;
constexpr float kDropNearHero = 1;  // drops once it is within this of the hero
constexpr float kPastHome = 1;      // a run ends this far beyond the home point

// The wolf's look: on the wolf, or on a child when the art hangs below it.
SpriteRenderer* WolfSprite(GameObject& wolf) {
  if (auto* s = wolf.GetComponent<SpriteRenderer>()) return s;
  return wolf.GetComponentInChildren<SpriteRenderer>(true);
}
}  // namespace

void LitterController::ResetStatics() {
  instance = nullptr;
}

void LitterController::Awake() {
  instance = this;
}

void LitterController::Start() {
  const std::string where = "LitterController on " + Object()->Path();
  if (wolf) animator = wolf->GetComponent<Animator>();
  audioSource = Object()->GetComponent<AudioSource>();
  if (!wolf) Log::Error(where + ": no wolf; nobody litters");
  if (runPoints.empty()) Log::Error(where + ": no runPoints; the wolf has no run");
  if (litterPoints.size() < runPoints.size())
    Log::Error(where + ": fewer litterPoints than runPoints; runs without a mark drop by the hero");
  if (speed <= 0) Log::Error(where + ": speed must be above 0, or the wolf never gets home");
  PlaceWolfAtHome();
}

// Takes x and y from the current run's home point but keeps the wolf's own z. A missing wolf,
// point or run leaves the wolf where it stands.
void LitterController::PlaceWolfAtHome() {
  if (!wolf || number < 0 || number >= int(runPoints.size()) || !runPoints[number]) return;
  Vec3 home = runPoints[number]->transform().Position();
  Vec3 at = wolf->transform().Position();
  wolf->transform().SetPosition({home.x, home.y + kHomeRaise, at.z});
}

void LitterController::Update() {
  if (kit::GameIsPlaying() && isLittering) LitterStep();
}

float LitterController::WolfX() const {
  return wolf->transform().Position().x;
}

// Sets the bool and reads it back: if it still reads false, the controller lacks it, and
// LitterStep stops before the wolf moves. This is asked on each step of a run, so
// missingRunReported_ keeps the error to one log line. Without an animator the answer is a silent
// false.
bool LitterController::WolfRuns() {
  if (!animator) return false;
  animator->SetBool("run", true);
  if (animator->GetBool("run")) return true;
  if (!missingRunReported_)
    Log::Error("LitterController on " + Object()->Path() +
               ": the wolf's animation controller has no bool \"run\"; the wolf stays put");
  missingRunReported_ = true;
  return false;
}

void LitterController::LitterStep() {
  // After the last run the wolf is gone: later triggers find nothing to do.
  if (!wolf || number < 0 || number >= int(runPoints.size()) || !runPoints[number]) return;
  if (!WolfRuns()) return;
  float dt = Time::DeltaTime();
  // Two separate tests instead of an else: Approach may set littered, and then the way back starts
  // in the same frame.
  if (!littered) Approach(dt);
  if (littered) RunBack(dt);
  EndRunIfHome();
}

void LitterController::Approach(float dt) {
  Vec2 left = wolf->transform().Right() * (-kApproachSpeed * dt);
  wolf->transform().Translate({left.x, left.y, 0});
  FaceLeft(true);
  Player* hero = kit::Hero();
  // Negative infinity stands for a missing mark: the wolf is then always short of it, and the
  // hero's distance alone decides. With a mark at x 10 and the hero at 12, the wolf drops at 12.9,
  // being 0.9 away; with the hero at 5, it drops on reaching 10.
  float mark = number < int(litterPoints.size()) && litterPoints[number]
                   ? litterPoints[number]->transform().Position().x
                   : -std::numeric_limits<float>::infinity();
  // Short of its mark the wolf drops its piece just in front of the hero; at the mark it
  // drops it there and turns back, so it never runs on past the hero's part of the level.
  bool drop =
      WolfX() > mark ? hero && WolfX() - hero->transform().Position().x < kDropNearHero : true;
  if (!drop || littered) return;
  DropLitter();
  littered = true;
  // Arms the second drop for this run; the flag is still true from the run before.
  secondlitter = false;
}

void LitterController::RunBack(float dt) {
  Vec2 right = wolf->transform().Right() * (float(speed) * dt);
  wolf->transform().Translate({right.x, right.y, 0});
  FaceLeft(false);
  float home = runPoints[number]->transform().Position().x;
  // With home at x 20, the second piece falls in the first frame beyond 20 and the run ends beyond
  // 21. A long frame that jumps from 19 to 22 still drops it, because RunBack comes before
  // EndRunIfHome.
  if (WolfX() - home > 0 && !secondlitter) {
    DropLitter();
    secondlitter = true;
  }
  Log::Info(kit::FormatNumber(WolfX() - home));
}

void LitterController::EndRunIfHome() {
  if (WolfX() - runPoints[number]->transform().Position().x <= kPastHome) return;
  isLittering = false;
  littered = false;
  // Must advance before PlaceWolfAtHome, which reads number to find the next home. After the last
  // run number equals the size of runPoints, which is what makes LitterStep return early from then
  // on.
  number += 1;
  if (number < int(runPoints.size())) {
    PlaceWolfAtHome();
    // The animator needs no check here, because LitterStep gets this far only after WolfRuns has
    // found one.
    animator->SetBool("run", false);
    return;
  }
  wolf->SetActive(false);
  animator->SetBool("run", false);
  Log::Info("Littering Wolf is Deactivated");
}

void LitterController::DropLitter() {
  if (litterPrefab.empty()) {
    Log::Error("LitterController on " + Object()->Path() + ": no litterPrefab to drop");
  } else {
    const Prefab& piece = litterPrefab[Random::Range(0, int(litterPrefab.size()))];
    Vec3 at = wolf->transform().Position();
    if (GameObject* copy = kit::SpawnIfSet(piece, {at.x, at.y - kDropBelow, at.z}))
      copy->name = "litter";
  }
  // The sound does not depend on a piece having been dropped.
  if (audioSource && litterSound) audioSource->PlayOneShot(litterSound);
}

// The wolf's art faces left when unflipped, so the flip is set for facing right.
void LitterController::FaceLeft(bool left) {
  if (SpriteRenderer* look = WolfSprite(*wolf)) look->SetFlipX(!left);
}

}  // namespace fen::game
