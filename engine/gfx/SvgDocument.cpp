#include "engine/gfx/SvgDocument.h"

#include <SDL.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace fen {
namespace {

RsvgHandle* AsHandle(void* p) {
  return static_cast<RsvgHandle*>(p);
}

std::string TakeMessage(GError* error, const char* fallback) {
  std::string text = error && error->message ? error->message : fallback;
  if (error) g_error_free(error);
  return text;
}

bool ReadArtSize(RsvgHandle* handle, Vec2& size) {
  gdouble w = 0, h = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) {
    size = {float(w), float(h)};
    return true;
  }
  gboolean hasViewBox = FALSE;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       &viewBox);
  if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
  size = {float(viewBox.width), float(viewBox.height)};
  return true;
}

// Cairo hands back premultiplied alpha; SDL blends straight alpha.
void CopyUnpremultiplied(const unsigned char* from, int fromStride, SDL_Surface* to) {
  for (int y = 0; y < to->h; ++y) {
    const uint32_t* src = reinterpret_cast<const uint32_t*>(from + size_t(y) * fromStride);
    uint32_t* dst =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + size_t(y) * to->pitch);
    for (int x = 0; x < to->w; ++x) {
      uint32_t p = src[x];
      uint32_t a = p >> 24;
      if (a == 0 || a == 255) {
        dst[x] = a == 0 ? 0 : p;
        continue;
      }
      uint32_t r = ((p >> 16) & 0xff) * 255 / a;
      uint32_t g = ((p >> 8) & 0xff) * 255 / a;
      uint32_t b = (p & 0xff) * 255 / a;
      dst[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
  }
}

}  // namespace

std::unique_ptr<SvgDocument> SvgDocument::Open(const std::string& path, std::string& error) {
  GError* gerror = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
  if (!handle) {
    error = TakeMessage(gerror, "cannot read SVG");
    return nullptr;
  }
  Vec2 size;
  if (!ReadArtSize(handle, size)) {
    g_object_unref(handle);
    error = "the SVG has neither a width and height nor a viewBox";
    return nullptr;
  }
  return std::unique_ptr<SvgDocument>(new SvgDocument(handle, size));
}

SvgDocument::~SvgDocument() {
  g_object_unref(AsHandle(handle_));
}

SDL_Surface* SvgDocument::Render(int width, int height, std::string& error) const {
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(canvas);
    error = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " canvas";
    return nullptr;
  }
  cairo_t* cr = cairo_create(canvas);
  // The art is stretched to the whole canvas. Fitted with its own aspect ratio instead, a size
  // rounded to whole pixels left a part-covered column or row at the edge: a hairline where a
  // tile meets its neighbour.
  Vec2 art = ArtSize();
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  if (art.x > 0 && art.y > 0) {
    cairo_scale(cr, width / double(art.x), height / double(art.y));
    viewport = {0, 0, double(art.x), double(art.y)};
  }
  GError* gerror = nullptr;
  bool painted = rsvg_handle_render_document(AsHandle(handle_), cr, &viewport, &gerror);
  cairo_destroy(cr);
  SDL_Surface* out = nullptr;
  if (!painted) {
    error = TakeMessage(gerror, "cannot paint SVG");
  } else {
    cairo_surface_flush(canvas);
    out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
      CopyUnpremultiplied(cairo_image_surface_get_data(canvas),
                          cairo_image_surface_get_stride(canvas), out);
    } else {
      error = SDL_GetError();
    }
  }
  cairo_surface_destroy(canvas);
  return out;
}

}  // namespace fen
