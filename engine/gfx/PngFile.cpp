/*
 * Checks a PNG's structure in memory before SDL_image may decode it. ReadSize and Load both read
 * the whole file first; HeaderSize then vets the signature and dimensions, and ChunksComplete
 * walks the chunk list. Decode repeats both checks itself, so bytes that did not come through Load
 * meet the same limits.
 */
#include "engine/gfx/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/base/TextFile.h"

namespace fen {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

std::optional<PngFile::Size> PngFile::HeaderSize(std::string_view bytes, std::string& error) {
  // Signature (8), then IHDR: length (4), type (4), width (4), height (4).
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
    error = "not a PNG file (its first bytes are not the PNG signature)";
    return std::nullopt;
  }
  // 24 bytes reach the end of the height field, which BigEndian32 relies on below, as it checks no
  // bounds itself.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
    error = "damaged PNG (no image header)";
    return std::nullopt;
  }
  const uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  if (w == 0 || h == 0 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide) ||
      (long long)w * h > kMaxPixels) {
    error = "image of " + std::to_string(w) + " x " + std::to_string(h) +
            " pixels is past the limit of " + std::to_string(kMaxSide) + " x " +
            std::to_string(kMaxSide);
    return std::nullopt;
  }
  return Size{int(w), int(h)};
}

bool PngFile::ChunksComplete(std::string_view bytes, std::string& error) {
  size_t at = 8;
  // A chunk takes 12 bytes besides its data: length, type and CRC. An IHDR at 8 with 13 data bytes
  // puts the next chunk at 8 + 12 + 13 = 33.
  while (at + 12 <= bytes.size()) {
    // Held in 64 bits so that a declared length near 4 GiB cannot wrap the sum compared below.
    const uint64_t length = BigEndian32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) break;
    if (type == "IEND") return true;
    at += 12 + length;
  }
  error = "damaged PNG (cut short at byte " + std::to_string(at) + ")";
  return false;
}

std::optional<PngFile::Size> PngFile::ReadSize(const std::string& path, std::string& error) {
  std::optional<std::string> bytes = ReadTextFile(path, kMaxFileBytes, error);
  if (!bytes) return std::nullopt;
  std::optional<Size> size = HeaderSize(*bytes, error);
  if (!size || !ChunksComplete(*bytes, error)) return std::nullopt;
  return size;
}

SDL_Surface* PngFile::Load(const std::string& path, std::string& error) {
  std::optional<std::string> bytes = ReadTextFile(path, kMaxFileBytes, error);
  return bytes ? Decode(*bytes, error) : nullptr;
}

SDL_Surface* PngFile::Decode(std::string_view bytes, std::string& error) {
  if (!HeaderSize(bytes, error) || !ChunksComplete(bytes, error)) return nullptr;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!in) {
    error = SDL_GetError();
    return nullptr;
  }
  // The PNG decoder only: IMG_Load would pick one by sniffing the bytes.
  SDL_Surface* image = IMG_LoadPNG_RW(in);
  // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether decoding worked or not.
  SDL_RWclose(in);
  if (!image) error = IMG_GetError();
  return image;
}

}  // namespace fen
