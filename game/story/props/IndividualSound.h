// A music trigger: the side the hero leaves it by picks the music, and may move the camera's
// upper limit. The last one of the farm level also ends the level's music and lets the hero
// walk out on his own a while later.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fen::game {

class IndividualSound final : public Component {
 public:
  std::shared_ptr<const AudioClip> leftMusic;
  std::shared_ptr<const AudioClip> rightMusic;
  bool SetCameraYBoundsOnRight = false;
  bool SetCameraYBoundsOnLeft = false;
  float onRightYValue = 0;
  float onLeftYValue = 0;
  float volume = 0.15f;  // 0 to 0.15
  bool AtEnd = false;

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  void StartTheEnding();
};

}  // namespace fen::game
