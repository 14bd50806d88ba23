/*
 * Answers time queries from the current engine's clock, or from a process-wide one when no engine
 * is current. Every accessor goes through Get, so a setter changes whichever clock is current at
 * that moment.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace fen {

Clock& Time::Get() {
  if (Engine* e = Engine::Current()) return e->GetClock();
  static Clock detached;
  return detached;
}
float Time::DeltaTime() {
  const Clock& c = Get();
  return c.inFixedStep ? static_cast<float>(c.fixedStep) : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(Get().frameLength);
}
float Time::FixedDeltaTime() {
  return static_cast<float>(Get().fixedStep);
}
float Time::Now() {
  return static_cast<float>(NowPrecise());
}
double Time::NowPrecise() {
  const Clock& c = Get();
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::UnscaledNow() {
  return static_cast<float>(Get().unscaledTime);
}
float Time::TimeScale() {
  return Get().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so a bad value pauses the game and can't run time backwards.
  Get().timeScale = scale < 0 ? 0 : scale;
}
float Time::GameSpeed() {
  return Get().gameSpeed;
}
void Time::SetGameSpeed(float speed) {
  // For example, 0.05 becomes 0.1 and 2 becomes 1.
  Get().gameSpeed = speed < 0.1f ? 0.1f : speed > 1 ? 1 : speed;
}
uint64_t Time::FrameCount() {
  return Get().frame;
}

}  // namespace fen
