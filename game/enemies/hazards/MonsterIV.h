// A monster hanging still on a thread until its detector drops it; then it bounces on its
// spring. Any hit kills it for points and flings it away; it hangs again at a checkpoint
// respawn.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SpringJoint2D.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"
#include "game/player/ICanTakeDamage.h"

namespace fen::game {

class MonsterIV final : public Component, public ICanTakeDamage, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  Clip soundDead;
  Prefab deadFx;
  int scoreRewarded = 200;
  Ref<GameObject> linePoint;  // the thread's anchor
  Ref<LineRenderer> line;
  Vec3 oldPosition;
  Ref<SpringJoint2D> springJoint;
  Ref<Rigidbody2D> rig;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void TakeDamage(float damage, Vec2 force, GameObject* instigator) override;
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;

 private:
  void SetHanging(bool enabled);
  void SyncSpring();

  bool dead_ = false;  // hit, until the hero respawns at its checkpoint
};

}  // namespace fen::game
