// What each scene's art costs to paint: every SVG file a scene loads, opened and painted on one
// thread through the game's own painting path (SvgDocument, as the sprite library's workers use
// it) at the scale the scene's camera gives it in a 1280 x 720 window, a few times over; the
// median of each, sorted, costliest first. Files the camera or the interface shows in the first
// frame, which the first frame waits for, are marked "first". A window spreads the painting
// over every core but one, the drawing thread helping while it waits.
//
//   fennick_artcost [--repeat N] [--scene NAME]... [--first] [--against CONTENT_DIR]
//   fennick_artcost --file PATH --scale S [--repeat N] [--against CONTENT_DIR_OR_FILE]
//   fennick_artcost --compare-png A B
// --against compares each file's pixels with the file of that name in another content folder
// (the art before a change), so a cheaper drawing can be shown to look the same.
#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/Camera.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Image.h"
#include "engine/components/RenderEngine.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/PngFile.h"
#include "engine/gfx/RasterCache.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteGeometry.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SvgDocument.h"

namespace {

constexpr const char* kScenes[] = {
    "MainMenu",  "World 1-1", "World 1-2", "WolfTrappedScene", "BunnyScene", "World 1-3",
    "World 1-4", "World 1-5", "World 2-1", "World 2-2",        "World 2-3",
};

struct Cost {
  double openMs = 0, paintMs = 0;
  int width = 0, height = 0;
  bool ok = false;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// `path` opened and painted `repeat` times at `scale` texture pixels per art pixel.
Cost Measure(const std::string& path, float scale, int repeat) {
  Cost cost;
  std::vector<double> opens, paints;
  for (int i = 0; i < repeat; ++i) {
    auto start = std::chrono::steady_clock::now();
    std::string error;
    auto svg = fen::SvgDocument::Open(path, error);
    auto opened = std::chrono::steady_clock::now();
    if (!svg) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      return cost;
    }
    fen::Vec2 art = svg->ArtSize();
    // As the sprite library sizes a raster.
    float s = scale;
    float longest = std::max(art.x, art.y) * s;
    if (longest > fen::SpriteLibrary::kMaxTextureSize)
      s *= fen::SpriteLibrary::kMaxTextureSize / longest;
    cost.width = std::max(1, int(std::lround(art.x * s)));
    cost.height = std::max(1, int(std::lround(art.y * s)));
    SDL_Surface* surface = svg->Render(cost.width, cost.height, error);
    auto painted = std::chrono::steady_clock::now();
    if (!surface) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      return cost;
    }
    SDL_FreeSurface(surface);
    opens.push_back(std::chrono::duration<double, std::milli>(opened - start).count());
    paints.push_back(std::chrono::duration<double, std::milli>(painted - opened).count());
  }
  cost.openMs = Median(opens);
  cost.paintMs = Median(paints);
  cost.ok = true;
  return cost;
}

// The largest difference of any channel (straight alpha; colour weighed by its alpha, so the
// colour of a clear pixel counts for nothing) between `path` and the file of the same name
// under `otherRoot`, both painted at `scale`, and how many pixels differ by more than 8.
struct Difference {
  int largest = 0;
  long over = 0, pixels = 0;
  bool ok = false;
};

Difference CompareSurfaces(SDL_Surface* pa, SDL_Surface* pb);

std::string Describe(const Difference& d) {
  return "differs by up to " + std::to_string(d.largest) + ", " + std::to_string(d.over) + " of " +
         std::to_string(d.pixels) + " pixels by more than 8";
}

Difference Compare(const std::string& path, const std::string& other, float scale) {
  Difference d;
  std::string error;
  auto a = fen::SvgDocument::Open(path, error);
  auto b = fen::SvgDocument::Open(other, error);
  if (!a || !b) return d;
  fen::Vec2 art = a->ArtSize();
  int w = std::max(1, int(std::lround(art.x * scale)));
  int h = std::max(1, int(std::lround(art.y * scale)));
  SDL_Surface* pa = a->Render(w, h, error);
  SDL_Surface* pb = b->Render(w, h, error);
  d = CompareSurfaces(pa, pb);
  if (pa) SDL_FreeSurface(pa);
  if (pb) SDL_FreeSurface(pb);
  return d;
}

Difference CompareSurfaces(SDL_Surface* pa, SDL_Surface* pb) {
  Difference d;
  if (pa && pb && pa->w == pb->w && pa->h == pb->h) {
    const int w = pa->w, h = pa->h;
    for (int y = 0; y < h; ++y) {
      auto* ra =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(pa->pixels) + y * pa->pitch);
      auto* rb =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(pb->pixels) + y * pb->pitch);
      for (int x = 0; x < w; ++x) {
        int alphaA = int(ra[x] >> 24), alphaB = int(rb[x] >> 24);
        int worst = std::abs(alphaA - alphaB);
        for (int shift : {0, 8, 16}) {
          int ca = int((ra[x] >> shift) & 0xff) * alphaA / 255;
          int cb = int((rb[x] >> shift) & 0xff) * alphaB / 255;
          worst = std::max(worst, std::abs(ca - cb));
        }
        d.largest = std::max(d.largest, worst);
        if (worst > 8) ++d.over;
      }
    }
    d.pixels = long(w) * h;
    d.ok = true;
  }
  return d;
}

// Two screenshots (PNG) compared as Compare does, in ARGB8888.
Difference ComparePngs(const std::string& a, const std::string& b) {
  auto load = [](const std::string& path) -> SDL_Surface* {
    std::string error;
    SDL_Surface* loaded = fen::PngFile::Load(path, error);
    if (!loaded) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
      return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
  };
  SDL_Surface* pa = load(a);
  SDL_Surface* pb = load(b);
  Difference d = CompareSurfaces(pa, pb);
  if (pa) SDL_FreeSurface(pa);
  if (pb) SDL_FreeSurface(pb);
  return d;
}

// How many times `what` occurs in the file: a rough look at why a file costs what it does.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SceneArt {
  float pixelsPerWorldUnit = 100;
  std::map<std::string, float> scales;  // every SVG file the scene paints, by path on disk
  std::set<std::string> first;          // those its first frame shows
};

std::filesystem::path CacheFolder() {
  return std::filesystem::temp_directory_path() / ("fen_artcost_" + std::to_string(getpid()));
}

// The scene loaded offscreen, painting as a window does, and its first frame drawn, with a
// raster cache in a folder of our own: the entries there are exactly the art it painted, found
// again by their keys. What the first frame shows is picked as the render system picks the art
// it paints first.
bool Survey(const char* scene, SceneArt& out) {
  std::filesystem::remove_all(CacheFolder());
  auto engine = std::make_unique<fen::Engine>();
  fen::InstallEngineSystems(*engine, true);
  engine->LoadBuildList();
  auto renderer = fen::Renderer::CreateOffscreen(1280, 720);
  if (!renderer) return false;
  renderer->Sprites().SetRasterCache(std::make_unique<fen::RasterCache>(CacheFolder().string()));
  // As a window paints: everything the scene can show, from its load on.
  renderer->Sprites().SetPaintInBackground(true);
  auto* render = engine->GetSystem<fen::RenderEngine>();
  render->SetRenderer(renderer.get());
  if (!engine->LoadSceneNow(scene)) return false;
  fen::SpriteSheets sheets(fen::Assets::ContentDir());
  auto fileOf = [&](const std::string& name) -> std::string {
    std::string error;
    auto geometry = sheets.Measure(name, error);
    return geometry && fen::HasExtension(geometry->path, ".svg") ? geometry->path : "";
  };
  if (fen::Camera* main = fen::Camera::Main()) {
    fen::Rect view = main->ViewRect();
    auto seen = [&](const fen::Bounds& b) {
      return view.Overlaps({b.Min().x, b.Min().y, b.Max().x - b.Min().x, b.Max().y - b.Min().y});
    };
    for (const auto& o : engine->GetScene().Objects()) {
      if (!o->ActiveInHierarchy()) continue;
      for (const auto& c : o->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        std::string name;
        if (auto* s = dynamic_cast<fen::SpriteRenderer*>(c.get())) {
          if (auto b = s->ShownBounds(); b && seen(*b)) name = s->ShownSprite();
        } else if (auto* t = dynamic_cast<fen::TiledSpriteRenderer*>(c.get())) {
          if (!t->sprite.empty() && seen(t->GetBounds())) name = t->sprite;
        } else if (auto* i = dynamic_cast<fen::ui::Image*>(c.get())) {
          name = i->ShownSprite();
        }
        if (std::string file = name.empty() ? "" : fileOf(name); !file.empty())
          out.first.insert(file);
      }
    }
  }
  engine->Frame();
  renderer->Sprites().SetPaintInBackground(false);  // waits for the rest
  out.pixelsPerWorldUnit = renderer->Sprites().PixelsPerWorldUnit();
  render->SetRenderer(nullptr);
  engine.reset();
  renderer.reset();  // waits for the cache's writes
  std::set<std::string> entries;
  std::error_code error;
  for (const auto& e : std::filesystem::directory_iterator(CacheFolder(), error))
    entries.insert(e.path().filename().string());
  for (const auto& e : std::filesystem::recursive_directory_iterator(fen::Assets::ContentDir())) {
    if (e.path().extension() != ".svg") continue;
    std::string path = e.path().string(), unread;
    auto digest = fen::RasterCache::FileDigest(path, unread);
    std::string name;
    std::optional<fen::SpriteGeometry> geometry;
    {
      std::string relative = std::filesystem::relative(e.path(), fen::Assets::ContentDir());
      std::string why;
      geometry = sheets.Measure(relative, why);
    }
    float scale = out.pixelsPerWorldUnit / (geometry ? geometry->pixelsPerUnit : 100.0f);
    if (!digest) continue;
    auto key = fen::RasterCache::KeyOf(*digest, scale, fen::SpriteLibrary::kMaxTextureSize);
    std::string entry = std::filesystem::path(fen::RasterCache::PathIn("", key)).filename();
    if (entries.count(entry)) out.scales[std::filesystem::canonical(e.path())] = scale;
  }
  std::set<std::string> first;
  for (const std::string& f : out.first) first.insert(std::filesystem::canonical(f));
  out.first = first;
  std::filesystem::remove_all(CacheFolder());
  fen::Log::Clear();
  return true;
}

std::string Short(const std::string& path) {
  std::string root = std::filesystem::canonical(fen::Assets::ContentDir()).string() + "/";
  return path.starts_with(root) ? path.substr(root.size()) : path;
}

void Report(const char* scene, const SceneArt& art, int repeat, bool onlyFirst,
            const std::string& against) {
  struct Row {
    std::string path;
    Cost cost;
    bool first;
    Difference difference;
  };
  std::vector<Row> rows;
  for (const auto& [path, scale] : art.scales) {
    bool first = art.first.count(path) > 0;
    if (onlyFirst && !first) continue;
    rows.push_back({path, Measure(path, scale, repeat), first, {}});
    if (!against.empty()) {
      std::string other = against + "/" + Short(path);
      if (std::filesystem::exists(other)) rows.back().difference = Compare(path, other, scale);
    }
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.cost.openMs + a.cost.paintMs > b.cost.openMs + b.cost.paintMs;
  });
  double firstMs = 0, allMs = 0;
  std::printf("\n== %s: %.1f px per unit, %zu files (%zu shown first)\n", scene,
              art.pixelsPerWorldUnit, art.scales.size(), art.first.size());
  std::printf("%8s %8s %8s  %-5s %11s %6s %5s %5s  %s\n", "total_ms", "open_ms", "paint_ms",
              "shown", "raster", "shapes", "grad", "opac", "file");
  for (const Row& r : rows) {
    double ms = r.cost.openMs + r.cost.paintMs;
    allMs += ms;
    if (r.first) firstMs += ms;
    std::string text = ReadAll(r.path);
    int shapes = Count(text, "<path") + Count(text, "<rect") + Count(text, "<circle") +
                 Count(text, "<ellipse") + Count(text, "<polygon") + Count(text, "<polyline") +
                 Count(text, "<line");
    int gradients = Count(text, "Gradient id=");
    int opacities = Count(text, " opacity=");
    char raster[32];
    std::snprintf(raster, sizeof raster, "%dx%d", r.cost.width, r.cost.height);
    std::string change;
    if (r.difference.ok) change = "  (" + Describe(r.difference) + ")";
    std::printf("%8.2f %8.2f %8.2f  %-5s %11s %6d %5d %5d  %s%s\n", ms, r.cost.openMs,
                r.cost.paintMs, r.first ? "first" : "", raster, shapes, gradients, opacities,
                Short(r.path).c_str(), change.c_str());
  }
  std::printf("-- %s: shown first %.1f ms, all %.1f ms (one thread)\n", scene, firstMs, allMs);
}

int Usage() {
  std::fprintf(stderr,
               "usage: fennick_artcost [--repeat N] [--scene NAME]... [--first] "
               "[--against CONTENT_DIR]\n"
               "       fennick_artcost --file PATH --scale S [--repeat N] "
               "[--against CONTENT_DIR_OR_FILE]\n"
               "       fennick_artcost --compare-png A B\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int repeat = 5;
  bool onlyFirst = false;
  std::vector<std::string> scenes;
  std::string file, against;
  float scale = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--repeat" && more)
      repeat = std::max(1, std::atoi(argv[++i]));
    else if (a == "--scene" && more)
      scenes.push_back(argv[++i]);
    else if (a == "--against" && more)
      against = argv[++i];
    else if (a == "--compare-png" && i + 2 < argc) {
      Difference d = ComparePngs(argv[i + 1], argv[i + 2]);
      if (!d.ok) return 1;
      std::printf("%s\n", Describe(d).c_str());
      return 0;
    } else if (a == "--first")
      onlyFirst = true;
    else if (a == "--file" && more)
      file = argv[++i];
    else if (a == "--scale" && more)
      scale = std::strtof(argv[++i], nullptr);
    else
      return Usage();
  }
  fen::Log::SetEcho(false);
  if (!file.empty()) {
    if (!(scale > 0)) return Usage();
    Cost c = Measure(file, scale, repeat);
    if (!c.ok) return 1;
    std::string change;
    if (!against.empty()) {
      // A folder holds the same file under the same name below the content folder.
      std::string other = std::filesystem::is_directory(against)
                              ? against + "/" +
                                    std::filesystem::relative(std::filesystem::absolute(file),
                                                              fen::Assets::ContentDir())
                                        .string()
                              : against;
      Difference d = Compare(file, other, scale);
      change = d.ok ? "  (" + Describe(d) + ")" : "  (cannot compare with " + other + ")";
    }
    std::printf("%8.2f ms (open %.2f, paint %.2f) %dx%d %s%s\n", c.openMs + c.paintMs, c.openMs,
                c.paintMs, c.width, c.height, file.c_str(), change.c_str());
    return 0;
  }
  if (scenes.empty()) scenes.assign(std::begin(kScenes), std::end(kScenes));
  if (SDL_Init(0) != 0) return 1;
  for (const std::string& scene : scenes) {
    SceneArt art;
    if (!Survey(scene.c_str(), art)) {
      std::fprintf(stderr, "%s: the scene did not load\n", scene.c_str());
      continue;
    }
    Report(scene.c_str(), art, repeat, onlyFirst, against);
  }
  return 0;
}
