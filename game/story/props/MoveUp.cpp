/*
 * Lifts its object a little each frame and, at the start, schedules its removal.
 */
#include "game/story/props/MoveUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(MoveUp) {}

namespace {
constexpr float kRiseSpeed = 1;  // units per second
constexpr float kLifetime = 5;   // seconds from start
}  // namespace

void MoveUp::Start() {
  Object()->GetScene()->Destroy(Object(), kLifetime);
}

void MoveUp::Update() {
  // Scaled by the frame time, so the rise does not depend on the frame rate: one unit a second,
  // about five units in all.
  transform().Translate(Vec3(0, kRiseSpeed * Time::DeltaTime(), 0));
}

}  // namespace fen::game
