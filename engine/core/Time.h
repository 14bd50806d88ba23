// Game time. All logic reads time here; nothing reads the system clock. Scaled time stops at a
// time scale of 0; unscaled time (and the "real" waits) advance by the frame length even in
// headless runs, so a run is the same on any machine. Each engine has its own clock; the calls
// below read the current engine's.
#pragma once

#include <cstdint>

namespace fen {

struct Clock {
  double frameLength = 1.0 / 60.0;  // unscaled seconds per frame
  double fixedStep = 0.02;
  float timeScale = 1;
  // The player's game speed (an assist): scales time on top of timeScale, which the game
  // itself sets to 0 and 1 for pauses, so the two never overwrite each other.
  float gameSpeed = 1;
  double time = 0;          // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;  // unscaled seconds since start
  double fixedTime = 0;     // scaled time of the last fixed step
  double accumulator = 0;
  float deltaTime = 0;  // scaled length of this frame
  uint64_t frame = 0;   // frames begun so far; the first frame is 1
  bool inFixedStep = false;
  int maxFixedStepsPerFrame = 8;
};

class Time {
 public:
  static float DeltaTime();  // the fixed step inside FixedUpdate, else the frame's
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float Now();  // scaled time since start (the fixed time in fixed steps)
  static double NowPrecise();
  static float UnscaledNow();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float GameSpeed();
  // Clamped to 0.1 .. 1; slower runs only, so fixed steps per frame stay bounded.
  static void SetGameSpeed(float speed);
  static uint64_t FrameCount();
  // The current engine's clock; outside any engine, one clock for the process.
  static Clock& Get();
};

}  // namespace fen
