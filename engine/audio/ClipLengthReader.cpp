#include "engine/audio/ClipLengthReader.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ogg page header: "OggS", version, flags, granule position (8), serial (4), sequence (4),
// checksum (4), segment count, then the segment table.
constexpr size_t kPageHeaderSize = 27;
constexpr size_t kGranuleOffset = 6;
constexpr size_t kSerialOffset = 14;
constexpr size_t kSegmentCountOffset = 26;

std::optional<Bytes> ReadAll(const std::string& path) {
  // Only regular files: a directory can report any size at all.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  Bytes bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

std::uint64_t ReadLittleEndian(const Bytes& b, size_t at, size_t size) {
  std::uint64_t v = 0;
  for (size_t i = 0; i < size; ++i) v |= std::uint64_t(b[at + i]) << (8 * i);
  return v;
}

bool HasTag(const Bytes& b, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// The size of the page at `at` (header, segment table and body), or 0 when no whole page
// starts there.
size_t PageSize(const Bytes& b, size_t at) {
  if (!HasTag(b, at, "OggS") || at + kPageHeaderSize > b.size() || b[at + 4] != 0) return 0;
  size_t segments = b[at + kSegmentCountOffset];
  size_t header = kPageHeaderSize + segments;
  if (at + header > b.size()) return 0;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += b[at + kPageHeaderSize + i];
  return at + header + body <= b.size() ? header + body : 0;
}

// The granule position of the last whole page of stream `serial`: for Vorbis, the number of
// sample frames decoded by the end of the stream.
std::optional<std::int64_t> LastGranule(const Bytes& b, std::uint32_t serial) {
  for (size_t at = b.size() >= kPageHeaderSize ? b.size() - kPageHeaderSize + 1 : 0; at-- > 0;) {
    if (PageSize(b, at) == 0) continue;
    if (ReadLittleEndian(b, at + kSerialOffset, 4) != serial) continue;
    auto granule = static_cast<std::int64_t>(ReadLittleEndian(b, at + kGranuleOffset, 8));
    if (granule >= 0) return granule;  // -1: no packet ends on this page
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ClipLengthReader::Read(const std::string& path, std::string& error) {
  std::optional<Bytes> bytes = ReadAll(path);
  if (!bytes) {
    error = "cannot open the file";
    return std::nullopt;
  }
  std::optional<double> length;
  if (HasTag(*bytes, 0, "RIFF")) {
    length = ReadWav(*bytes, error);
  } else if (HasTag(*bytes, 0, "OggS")) {
    length = ReadOgg(*bytes, error);
  } else {
    error = "byte 0: neither a WAV (RIFF) nor an Ogg file";
  }
  if (length && *length <= 0) {
    error = "the file holds no sound";
    return std::nullopt;
  }
  return length;
}

std::optional<double> ClipLengthReader::ReadWav(const Bytes& b, std::string& error) {
  // SDL reads every WAV encoding it plays (PCM, float, ADPCM) and needs no open device.
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* in = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
  if (!in || !SDL_LoadWAV_RW(in, 1, &format, &samples, &size)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  double bytesPerSecond =
      double(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
  if (bytesPerSecond <= 0) {
    error = "fmt chunk: no sample rate or channels";
    return std::nullopt;
  }
  return size / bytesPerSecond;
}

std::optional<double> ClipLengthReader::ReadOgg(const Bytes& b, std::string& error) {
  size_t first = PageSize(b, 0);
  if (first == 0) {
    error = "byte 0: truncated first Ogg page";
    return std::nullopt;
  }
  // The identification packet: type 1, "vorbis", version (4), channels (1), rate (4).
  size_t packet = kPageHeaderSize + b[kSegmentCountOffset];
  if (first - packet < 16 || b[packet] != 1 || !HasTag(b, packet + 1, "vorbis")) {
    error = "first Ogg page: not a Vorbis stream";
    return std::nullopt;
  }
  auto rate = ReadLittleEndian(b, packet + 12, 4);
  if (rate == 0) {
    error = "Vorbis header: sample rate 0";
    return std::nullopt;
  }
  auto serial = static_cast<std::uint32_t>(ReadLittleEndian(b, kSerialOffset, 4));
  std::optional<std::int64_t> frames = LastGranule(b, serial);
  if (!frames) {
    error = "no whole Ogg page with a sample position (truncated file?)";
    return std::nullopt;
  }
  return double(*frames) / double(rate);
}

}  // namespace fen
