#include "game/story/wolf/FennickSavesBunny.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/Rabbit.h"

namespace fen::game {

Ref<FennickSavesBunny> FennickSavesBunny::instance;

FEN_REGISTER(FennickSavesBunny) {
  t.Static("instance", &FennickSavesBunny::instance);
  t.Field("move", &FennickSavesBunny::move);
  t.Field("bunny", &FennickSavesBunny::bunny);
  t.Field("anim", &FennickSavesBunny::anim);
  t.Field("cloakmanComes", &FennickSavesBunny::cloakmanComes);
  t.Op("SaveBunny", &FennickSavesBunny::SaveBunny);
  t.StaticReset(&FennickSavesBunny::ResetStatics);
}

namespace {
constexpr float kStartDelay = 2;     // the scene settles before the hero sets off
constexpr float kWalkSpeed = 3;      // units per second, to the right
constexpr float kReachDistance = 3;  // close enough for the bunny to thank
constexpr float kCloakManDelay = 5;  // after the hero has reached the bunny
}  // namespace

void FennickSavesBunny::ResetStatics() {
  instance = nullptr;
}

void FennickSavesBunny::Awake() {
  instance = this;
}

void FennickSavesBunny::Start() {
  anim = Object()->GetComponent<Animator>();
  if (!bunny) Log::Error("FennickSavesBunny on " + Object()->Path() + ": no bunny to walk to");
  HelperFunctions::Invoke(
      this, [this] { move = true; }, kStartDelay, true);
}

void FennickSavesBunny::Update() {
  if (move) SaveBunny();
}

void FennickSavesBunny::SaveBunny() {
  if (!bunny) return;
  Vec3 gap = bunny->transform().Position() - transform().Position();
  if (gap.Length() < kReachDistance) {
    if (anim) anim->SetBool("walk", false);
    // The bunny thanks only the first time it is asked.
    if (auto* rabbit = bunny->GetComponent<Rabbit>()) rabbit->ThankYou();
    // The cue counts from the first frame by the bunny; later frames would only repeat it.
    if (!arrived_) {
      arrived_ = true;
      HelperFunctions::Invoke(
          this, [this] { cloakmanComes = true; }, kCloakManDelay, true);
    }
  } else {
    if (anim) anim->SetBool("walk", true);
    transform().Translate(Vec3(kWalkSpeed * Time::DeltaTime(), 0, 0));
  }
}

}  // namespace fen::game
