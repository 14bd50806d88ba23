// Reading PNG art without trusting it: the size comes from the header alone, a file over the
// dimension or pixel cap is refused before anything is allocated for its pixels, only the PNG
// decoder ever sees the bytes (never a decoder picked by sniffing), and a file whose chunks are
// cut short is refused before decoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace fen {

class PngFile {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr long long kMaxPixels = 8192LL * 8192LL;
  static constexpr size_t kMaxFileBytes = 64u << 20;

  struct Size {
    int width = 0;
    int height = 0;
  };

  // From the signature and the IHDR chunk of `bytes`; nullopt with `error` when the bytes are
  // not a PNG or declare a size past the caps.
  static std::optional<Size> HeaderSize(std::string_view bytes, std::string& error);
  // Every chunk lies inside `bytes` and the last is IEND; else `error` says where it is cut.
  static bool ChunksComplete(std::string_view bytes, std::string& error);

  // The size of the PNG at `path`, read from its header without decoding.
  static std::optional<Size> ReadSize(const std::string& path, std::string& error);
  // The decoded image (the caller frees it), or null with `error`.
  static SDL_Surface* Load(const std::string& path, std::string& error);
  static SDL_Surface* Decode(std::string_view bytes, std::string& error);
};

}  // namespace fen
