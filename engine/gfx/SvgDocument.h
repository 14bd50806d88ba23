// An SVG file parsed once by librsvg, painted into SDL surfaces at any scale. Kept open so that
// re-rasterising for a new screen scale does not read the file again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace fen {

class SvgDocument {
 public:
  // Null, with `error` set, when the file is missing or is not a usable SVG (no size).
  static std::unique_ptr<SvgDocument> Open(const std::string& path, std::string& error);
  // The art size read from the root element alone, without parsing the drawing: plain or "px"
  // width and height, or with neither, the viewBox. Nothing when the root says it some other
  // way (other units, only one of the two); then Open answers, as librsvg reads it.
  static std::optional<Vec2> RootSize(std::string_view text);
  // The same for a file: its first bytes are enough. Nothing if it cannot be read.
  static std::optional<Vec2> RootSizeOfFile(const std::string& path);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // Size in SVG user pixels: from width and height, else from the viewBox.
  Vec2 ArtSize() const { return artSize_; }
  // An ARGB8888 surface (straight alpha) of `width` x `height` pixels showing the whole
  // document; null, with `error` set, on failure. The caller frees it. `opaque`, if given,
  // says whether every pixel came out fully opaque.
  SDL_Surface* Render(int width, int height, std::string& error, bool* opaque = nullptr) const;

 private:
  SvgDocument(void* handle, Vec2 artSize) : handle_(handle), artSize_(artSize) {}

  void* handle_;  // RsvgHandle*, kept opaque so users need not see GLib headers
  Vec2 artSize_;
};

}  // namespace fen
