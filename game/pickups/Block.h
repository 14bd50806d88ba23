// A box the hero bumps from right below. Each bump may release a treasure and hits whatever
// enemy stands on it; after the last bump a destroyable box breaks and a rock box shows its
// used-up look. Restored when the hero respawns at its checkpoint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneLoader.h"
#include "game/flow/IPlayerRespawnListener.h"

namespace fen::game {

class Block final : public Component, public IPlayerRespawnListener {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  enum class BlockTyle : int32_t { Destroyable = 0, Rocky = 1 };

  BlockTyle blockTyle = BlockTyle::Destroyable;
  int maxHit = 1;
  float pushEnemyUp = 7;
  float sizeDetectEnemies = 0.25f;
  int pointToAdd = 100;
  Prefab DestroyEffect;
  std::vector<Prefab> Treasure;
  Ref<GameObject> spawnPoint;
  std::string imageBlockStatic;
  Clip soundDestroy;
  float soundDestroyVolume = 0.5f;
  Clip soundSpawn;
  float soundSpawnVolume = 0.5f;
  Ref<Animator> anim;
  Ref<SpriteRenderer> spriteRenderer;
  std::string oldSprite;
  int currentHitLeft = 0;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void CheckEnemiesOnTop();
  void OnPlayerRespawnInThisCheckPoint(CheckPoint* checkpoint, Player* player) override;

 private:
  int HitsAtFull() const { return maxHit < 1 ? 1 : maxHit; }
  bool HeroRightBelow() const;
  Vec3 SpawnPosition() const;
  bool ReleaseTreasure();
  void UseUp();
  void Break(bool releasedTreasure);
};

}  // namespace fen::game

FEN_ENUM_NAMES(fen::game::Block::BlockTyle, "Destroyable", "Rocky")
