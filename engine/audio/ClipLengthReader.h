// Reads how long a WAV or Ogg Vorbis file plays, without an audio device, so that the silent
// back end and the mixer time every clip alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fen {

class ClipLengthReader {
 public:
  // Seconds of sound in the file. nullopt, with `error` saying what is wrong and where, when
  // the file is missing, of another kind or malformed.
  static std::optional<double> Read(const std::string& path, std::string& error);

 private:
  static std::optional<double> ReadWav(const std::vector<std::uint8_t>& bytes, std::string& error);
  static std::optional<double> ReadOgg(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace fen
