/*
 * Stateless helpers that work on the object or transform handed in; the walker's direction lives
 * in the caller's two flags, which WalkBetween reads and updates every frame.
 */
#include "game/farm/FarmSteps.h"

#include <cmath>

#include "engine/components/AudioEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/kit/ActorKit.h"

namespace fen::game::farm {

GameObject* ChildObject(const Component& owner, int index) {
  Transform& t = owner.transform();
  if (index < 0 || index >= int(t.ChildCount())) return nullptr;
  return &t.GetChild(index)->gameObject();
}

void CountTask(int points) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  gm->AddPoint(points);
  gm->trashCount++;
}

bool IsHeroBullet(const GameObject& obj) {
  return obj.name == "P Bullet(Clone)";
}

namespace {
void SetScaleX(Transform& t, float x) {
  Vec3 s = t.LocalScale();
  s.x = x;
  t.SetLocalScale(s);
}
}  // namespace

// The marks are checked before moving, so a walker past one turns and steps back in the same
// frame. At speed 2 and a 0.02 second frame the step is 0.04. With both flags false and no mark
// passed it stands still.
void WalkBetween(Transform& t, const Walk& walk, bool& moveLeft, bool& moveRight) {
  float x = t.Position().x;
  float step = walk.speed * Time::DeltaTime();
  if (walk.rightMark && x > walk.rightMark->transform().Position().x) {
    moveLeft = true;
    moveRight = false;
  }
  if (walk.leftMark && x < walk.leftMark->transform().Position().x) {
    moveLeft = false;
    moveRight = true;
  } else if (moveLeft) {
    t.Translate({-step, 0, 0});
    SetScaleX(t, walk.leftScaleX);
  }
  if (moveRight) {
    t.Translate({step, 0, 0});
    // The absolute value undoes the negative scale of a left walk: -1 becomes 1.
    SetScaleX(t, walk.rightScaleX ? *walk.rightScaleX : std::fabs(t.LocalScale().x));
  }
}

void PlayKnock() {
  kit::PlaySfx(Resources::LoadAudioClip("Knock"));
}

}  // namespace fen::game::farm
