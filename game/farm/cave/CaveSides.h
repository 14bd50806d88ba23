// What both cave doors do when the hero passes: the camera's horizontal limits and the music.
#pragma once

#include <optional>

namespace fen::game::cave {

// Sets the follow camera's left and right limits; a limit left empty stays as it is.
void SetCameraLimits(std::optional<float> minX, std::optional<float> maxX);
// The cave's music inside, the level's outside, at the music channel's volume.
void PlayMusic(bool inCave);

}  // namespace fen::game::cave
