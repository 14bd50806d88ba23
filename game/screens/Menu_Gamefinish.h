// The level-finish panel: counts the seconds left into the shown score, one second a frame
// with a tick each, then offers its buttons; the skip button shows them at once.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/components/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace fen::game {

class Menu_Gamefinish final : public Component {
 public:
  Ref<GameObject> StopMusic;  // hidden when the panel starts in a level
  Ref<ui::Text> scoreText;
  Ref<ui::Text> timerText;
  Ref<GameObject> Buttons;
  Ref<GameObject> Next;
  std::shared_ptr<const AudioClip> soundCouting;
  Ref<GameObject> heroSpeaks;
  float soundCoutingVolume = 0.5f;
  float countingSpeed = 0.5f;  // factor on the frame time between two count steps
  int score = 0;
  int timer = 0;
  Ref<GameObject> voiceText;

  // The skip of the count (a button).
  void StopCoruntine();

  void Awake() override;
  void Start() override;

 private:
  Routine Count(float wait);
  void ShowHeroSpeech();
  void ShowHeroSpeechAfter(float seconds);
  float NextWait() const;
};

}  // namespace fen::game
