#include "game/story/wolf/WolfRunning.h"

#include "engine/base/Log.h"
#include "engine/components/Collider2D.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/HelperFunctions.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace fen::game {

FEN_REGISTER(WolfRunning) {
  t.Field("anim", &WolfRunning::anim);
}

namespace {
constexpr float kRunSpeed = 10;       // units per second, to the right
constexpr float kStrideDelay = 0.3f;  // the run lags the animation by this much
}  // namespace

void WolfRunning::Start() {
  anim = Object()->GetComponent<Animator>();
}

void WolfRunning::Update() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->wolfRunning) return;
  // The first frame only starts the run animation; the strides follow from the next one.
  if (anim && !anim->GetBool("run")) {
    anim->SetBool("run", true);
    return;
  }
  FaceRight();
  ScheduleStride();
}

void WolfRunning::FaceRight() {
  auto* sprite = Object()->GetComponent<SpriteRenderer>();
  if (!sprite) sprite = Object()->GetComponentInChildren<SpriteRenderer>();
  if (sprite) sprite->SetFlipX(true);
}

// Each stride moves by the frame time of the frame it lands in.
void WolfRunning::ScheduleStride() {
  HelperFunctions::Invoke(
      this, [this] { transform().Translate(Vec3(kRunSpeed * Time::DeltaTime(), 0, 0)); },
      kStrideDelay, true);
}

void WolfRunning::OnTriggerEnter2D(Collider2D* other) {
  Log::Info("Called Power");
  if (other && other->Object()->name == "CaveCollider") Object()->GetScene()->Destroy(Object());
}

}  // namespace fen::game
