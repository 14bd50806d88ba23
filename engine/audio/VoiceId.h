// The handle of one playing sound.
#pragma once

#include <cstdint>

namespace fen {

// Ids are never reused, so a handle kept after its sound ended simply reads as not playing.
struct VoiceId {
  std::uint64_t value = 0;
  bool IsValid() const { return value != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

}  // namespace fen
