#include "engine/gfx/SvgDocument.h"

#include <SDL.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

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

// Cairo hands back premultiplied alpha; SDL blends straight alpha. A clear pixel takes the
// colour of the painted pixels beside it (still clear): a sprite stretched with filtering then
// fades its edges into their own colour instead of into black, which drew dark seams and
// halos wherever a sprite lands a pixel off its art's size. True when every pixel is fully
// opaque. Done in place, row by row: the rows a pixel's neighbours are read from are kept as
// cairo left them until the row below is done.
bool Unpremultiply(SDL_Surface* surface) {
  const int w = surface->w, h = surface->h;
  uint32_t all = 0xff000000u;
  auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       size_t(y) * size_t(surface->pitch));
  };
  // The row being converted and the one above it, as painted.
  std::vector<uint32_t> painted(static_cast<size_t>(w)), paintedAbove(static_cast<size_t>(w));
  // Each column's pixel ORed with those above and below it (padded by a clear column on both
  // sides): a clear pixel with nothing painted around it, most of them, is found in one test.
  std::vector<uint32_t> around(size_t(w) + 2, 0);
  for (int y = 0; y < h; ++y) {
    uint32_t* dst = row(y);
    std::copy(dst, dst + w, painted.begin());
    const uint32_t* src = painted.data();
    const uint32_t* above = y > 0 ? paintedAbove.data() : nullptr;
    const uint32_t* below = y + 1 < h ? row(y + 1) : nullptr;
    for (int x = 0; x < w; ++x)
      around[size_t(x) + 1] = (above ? above[x] : 0) | src[x] | (below ? below[x] : 0);
    for (int x = 0; x < w; ++x) {
      uint32_t p = src[x];
      all &= p;
      uint32_t a = p >> 24;
      if (a == 255) {
        dst[x] = p;
        continue;
      }
      if (a == 0) {
        if (((around[size_t(x)] | around[size_t(x) + 1] | around[size_t(x) + 2]) >> 24) == 0) {
          dst[x] = 0;
          continue;
        }
        // Premultiplied neighbours sum straight to their alpha-weighted mean colour.
        uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
        auto add = [&](uint32_t q) {
          sa += q >> 24;
          sr += (q >> 16) & 0xff;
          sg += (q >> 8) & 0xff;
          sb += q & 0xff;
        };
        for (const uint32_t* r : {above, src, below}) {
          if (!r) continue;
          if (x > 0) add(r[x - 1]);
          add(r[x]);
          if (x + 1 < w) add(r[x + 1]);
        }
        dst[x] = sa == 0 ? 0
                         : (std::min(sr * 255 / sa, 255u) << 16) |
                               (std::min(sg * 255 / sa, 255u) << 8) | std::min(sb * 255 / sa, 255u);
        continue;
      }
      uint32_t r = ((p >> 16) & 0xff) * 255 / a;
      uint32_t g = ((p >> 8) & 0xff) * 255 / a;
      uint32_t b = (p & 0xff) * 255 / a;
      dst[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
    painted.swap(paintedAbove);
  }
  return all == 0xff000000u;
}

bool Space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && Space(s.front())) s.remove_prefix(1);
  while (!s.empty() && Space(s.back())) s.remove_suffix(1);
  return s;
}

// A finite number taking the whole of `s`.
std::optional<float> Number(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A length in user pixels: a plain number or one in "px".
std::optional<float> Pixels(std::string_view s) {
  s = Trim(s);
  if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
  return Number(s);
}

// The attributes of the root <svg ...> element, after any prolog, comments and doctype.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> RootAttributes(
    std::string_view text) {
  size_t at = 0;
  for (;;) {
    at = text.find('<', at);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(at);
    if (rest.starts_with("<?")) {
      at = text.find("?>", at);
    } else if (rest.starts_with("<!--")) {
      at = text.find("-->", at);
    } else if (rest.starts_with("<!")) {
      at = text.find('>', at);
    } else {
      break;
    }
    if (at == std::string_view::npos) return std::nullopt;
    ++at;
  }
  std::string_view tag = text.substr(at + 1);
  if (!tag.starts_with("svg") || tag.size() < 4 ||
      !(Space(tag[3]) || tag[3] == '>' || tag[3] == '/'))
    return std::nullopt;
  std::vector<std::pair<std::string_view, std::string_view>> out;
  size_t i = 3;
  for (;;) {
    while (i < tag.size() && Space(tag[i])) ++i;
    if (i >= tag.size()) return std::nullopt;  // the tag is cut short
    if (tag[i] == '>' || tag[i] == '/') return out;
    size_t nameStart = i;
    while (i < tag.size() && tag[i] != '=' && !Space(tag[i]) && tag[i] != '>') ++i;
    std::string_view name = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && Space(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') return std::nullopt;
    ++i;
    while (i < tag.size() && Space(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    char quote = tag[i++];
    size_t close = tag.find(quote, i);
    if (close == std::string_view::npos) return std::nullopt;
    out.emplace_back(name, tag.substr(i, close - i));
    i = close + 1;
  }
}

}  // namespace

std::optional<Vec2> SvgDocument::RootSize(std::string_view text) {
  auto attributes = RootAttributes(text);
  if (!attributes) return std::nullopt;
  std::optional<std::string_view> width, height, viewBox;
  for (auto [name, value] : *attributes) {
    if (name == "width") width = value;
    if (name == "height") height = value;
    if (name == "viewBox") viewBox = value;
  }
  if (width || height) {
    if (!width || !height) return std::nullopt;
    std::optional<float> w = Pixels(*width), h = Pixels(*height);
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return Vec2{*w, *h};
  }
  if (!viewBox) return std::nullopt;
  std::string list(*viewBox);
  std::replace(list.begin(), list.end(), ',', ' ');
  std::vector<float> numbers;
  std::string_view rest = list;
  while (!(rest = Trim(rest)).empty()) {
    size_t end = 0;
    while (end < rest.size() && !Space(rest[end])) ++end;
    std::optional<float> v = Number(rest.substr(0, end));
    if (!v) return std::nullopt;
    numbers.push_back(*v);
    rest.remove_prefix(end);
  }
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Vec2{numbers[2], numbers[3]};
}

std::optional<Vec2> SvgDocument::RootSizeOfFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // Our art opens with its root element; a longer prolog falls back to the full parse.
  std::string head(4096, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file));
  std::fclose(file);
  return RootSize(head);
}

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

SDL_Surface* SvgDocument::Render(int width, int height, std::string& error, bool* opaque) const {
  // Cairo paints straight into the surface handed back (its ARGB32 is the same 32-bit layout as
  // ARGB8888): one big buffer a paint rather than two, and for the large backgrounds the
  // kernel's work of handing out fresh pages was as much as the painting.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    error = SDL_GetError();
    return nullptr;
  }
  std::memset(out->pixels, 0, size_t(out->pitch) * size_t(height));
  cairo_surface_t* canvas = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(out->pixels), CAIRO_FORMAT_ARGB32, width, height, out->pitch);
  if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(canvas);
    SDL_FreeSurface(out);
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
  cairo_surface_flush(canvas);
  cairo_surface_destroy(canvas);  // the pixels stay: they are the surface's
  if (!painted) {
    error = TakeMessage(gerror, "cannot paint SVG");
    SDL_FreeSurface(out);
    return nullptr;
  }
  bool solid = Unpremultiply(out);
  if (opaque) *opaque = solid;
  return out;
}

}  // namespace fen
