// The level camera. The hero moves freely inside a focus box that is dragged along when he
// pushes against its edges; the camera aims at the box, looks ahead in the direction of
// travel, eases vertically, and never shows anything outside the level limits `_min`/`_max`,
// which the cave, the boss room and the facility areas change while the game runs.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/components/Collider2D.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "game/flow/ICameraRig.h"

namespace fen::game {

class Player;

class CameraFollow final : public Component, public ICameraRig {
 public:
  struct FocusArea {
    Vec2 centre;
    Vec2 velocity;  // how far the box moved in the last update
    float left = 0, right = 0, top = 0, bottom = 0;

    FocusArea() = default;
    // Sits on the hero's feet, centred on him horizontally.
    FocusArea(const fen::Bounds& targetBounds, Vec2 size);
    // Drags the box just far enough to hold the bounds again.
    void Update(const fen::Bounds& targetBounds);
  };

  static Ref<CameraFollow> instance;
  Ref<Collider2D> Bounds;
  float verticalOffset = 0;
  float lookAheadDstX = 0;
  float lookSmoothTimeX = 0;
  float verticalSmoothTime = 0;
  Vec2 focusAreaSize;
  Vec2 _min;
  Vec2 _max;
  bool isFollowing = false;
  Ref<game::Player> target;
  FocusArea focusArea;
  float currentLookAheadX = 0;
  float targetLookAheadX = 0;
  float lookAheadDirX = 0;
  float smoothLookVelocityX = 0;
  float smoothVelocityY = 0;
  bool lookAheadStopped = false;

  // Held still while the hero is dead.
  void SetFollowing(bool following) override { isFollowing = following; }
  // After a return to a checkpoint in the farm level: the cave music and limits that fit
  // where the hero now stands.
  void ResetCamFollowBounds() override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  static void ResetStatics();

 private:
  bool limitsReady_ = false;  // the start found the Bounds box

  bool TargetBounds(fen::Bounds& out) const;
  void ApplySceneLimits(const fen::Bounds& box);
  void UpdateLookAhead();
  Vec2 ClampToLimits(Vec2 position) const;
};

}  // namespace fen::game

template <>
struct fen::FieldCodec<fen::game::CameraFollow::FocusArea> {
  using Area = fen::game::CameraFollow::FocusArea;
  static bool Read(Area& v, const nlohmann::json& j, LoadContext& ctx, std::string& err);
  static nlohmann::json Write(const Area& v);
  static void Copy(Area& d, const Area& s, const CloneMap&) { d = s; }
};
