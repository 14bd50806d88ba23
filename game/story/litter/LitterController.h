// The littering wolf of a level: one run per litter trigger the hero touches. On each run the
// wolf comes running at the hero from its home point, drops a piece of litter in front of him,
// runs back home dropping a second one, and waits at the next home point; after the last run it
// is switched off.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/components/Animator.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneLoader.h"

namespace fen::game {

class LitterController final : public Component {
 public:
  static Ref<LitterController> instance;
  Ref<GameObject> wolf;
  std::vector<Prefab> litterPrefab;           // one picked at random per drop
  Ref<Animator> animator;                     // the wolf's, taken at start
  std::vector<Ref<GameObject>> litterPoints;  // per run: the furthest the wolf comes
  std::vector<Ref<GameObject>> runPoints;     // per run: the wolf's home point
  int number = 0;                             // the current run
  int speed = 0;                              // running back home, units per second
  bool isLittering = false;
  bool littered = false;  // first piece of the run dropped; running back
  bool secondlitter = false;
  Ref<AudioSource> audioSource;
  std::shared_ptr<const AudioClip> litterSound;

  void Awake() override;
  void Start() override;
  void Update() override;

  static void ResetStatics();

 private:
  void LitterStep();
  bool WolfRuns();
  void Approach(float dt);
  void RunBack(float dt);
  void EndRunIfHome();
  void DropLitter();
  void PlaceWolfAtHome();
  void FaceLeft(bool left);
  float WolfX() const;
  bool missingRunReported_ = false;
};

}  // namespace fen::game
