/*
 * Opens the place frames are drawn, either a window or a surface in memory, and answers questions
 * about its size, renderer and pixels. CreateWindowed starts SDL video, opens the window and then
 * picks a renderer, while CreateOffscreen needs just a surface and SDL's software renderer. Both
 * fill a GraphicsDevice step by step and return null on failure, leaving the destructor to release
 * whatever had been made by then.
 */
#include "engine/gfx/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace fen {
namespace {

// Asks the renderer itself, since a request for the GPU may have ended in software.
bool RendererIsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The name of the OpenGL rasteriser behind an "opengl" or "opengles2" renderer; empty for
// other renderers or when the driver cannot say.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so the program needs no OpenGL library at link time. The call depends
  // on the GL context that came with the renderer, so it has to follow the renderer's creation.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

SDL_Renderer* OpenSoftware(SDL_Window* window) {
  // Straight into the window's own framebuffer, not through a texture of a GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// On Linux a GPU shows as a DRM device (or NVIDIA's own); without one, OpenGL can only run on
// the CPU, and probing it would load the whole rasteriser (about 60 MB and 60 ms) for nothing.
bool HasNoGpuDevice() {
#ifdef __linux__
  // The error code keeps a missing path from throwing: without /dev/dri the loop simply has
  // nothing to visit.
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = e.path().filename().string();
    // Matches entries such as card0 and renderD128; other entries in the directory do not count as
    // a GPU.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return false;
  }
  return true;
#else
  return false;
#endif
}

// Software is taken at once, and Auto checks for a device before OpenGL is loaded and for a CPU
// rasteriser afterwards. Gpu skips both checks, yet it too ends in software when no accelerated
// renderer can be created. Vsync is requested for accelerated renderers only.
SDL_Renderer* OpenRenderer(SDL_Window* window, const WindowOptions& options) {
  if (options.renderer == RendererChoice::Software) return OpenSoftware(window);
  if (options.renderer == RendererChoice::Auto && HasNoGpuDevice()) {
    Log::Info(
        "renderer: no GPU device here; drawing with the software renderer (--renderer gpu "
        "tries OpenGL)");
    return OpenSoftware(window);
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // Without a GPU driver the game still runs, drawn in software.
  if (!renderer) return OpenSoftware(window);
  if (options.renderer == RendererChoice::Auto) {
    std::string gl = GlRendererName(renderer);
    if (GraphicsDevice::IsCpuRasteriser(gl)) {
      Log::Info("renderer: OpenGL runs on the CPU here (" + gl +
                "); drawing with the software renderer (--renderer gpu keeps OpenGL)");
      // SDL allows one renderer per window, so the OpenGL one must go before the software one is
      // made.
      SDL_DestroyRenderer(renderer);
      renderer = OpenSoftware(window);
    }
  }
  return renderer;
}

// With no X11, Wayland or console display SDL quietly falls back to drivers that draw
// nowhere. A window nobody can see is no window, unless someone asked for that driver.
bool FellBackToNoDisplay(std::string& driver) {
  const char* current = SDL_GetCurrentVideoDriver();
  driver = current ? current : "none";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) return false;
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

bool GraphicsDevice::IsCpuRasteriser(std::string_view glRendererName) {
  std::string name(glRendererName);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(cpu) != std::string::npos) return true;
  return false;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateWindowed(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  std::string driver;
  if (FellBackToNoDisplay(driver)) {
    // No device exists yet to do this in its destructor, so the video start is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Log::Error(
        "no display: no X11, Wayland or console display could be opened (SDL fell back to its '" +
        driver + "' driver)");
    return nullptr;
  }
  // The constructor is private, which puts it out of reach of make_unique.
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
  // Set before anything else can fail, so that each early return below also shuts video down
  // again.
  device->videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  device->window_ = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720, flags);
  if (!device->window_) {
    Log::Error(std::string("no display: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  device->renderer_ = OpenRenderer(device->window_, options);
  if (!device->renderer_) {
    Log::Error(std::string("no display: cannot draw into the window: ") + SDL_GetError());
    return nullptr;
  }
  device->software_ = RendererIsSoftware(device->renderer_);
  return device;
}

// SDL video is never started here, so videoStarted_ stays false and the destructor leaves the
// subsystem alone.
std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
  device->surface_ = SDL_CreateRGBSurfaceWithFormat(
      0, width > 0 ? width : 1280, height > 0 ? height : 720, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!device->surface_) {
    Log::Error(std::string("offscreen target: ") + SDL_GetError());
    return nullptr;
  }
  device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
  if (!device->renderer_) {
    Log::Error(std::string("offscreen renderer: ") + SDL_GetError());
    return nullptr;
  }
  device->software_ = true;
  return device;
}

// A window's surface is asked for on every call and must not be kept by the caller. Null also
// comes back when the framebuffer has some other pixel layout, so callers need another way to
// draw.
SDL_Surface* GraphicsDevice::SoftwareTarget() const {
  if (surface_) return surface_;
  if (!window_ || !software_) return nullptr;
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  // The blitter writes 0xAARRGGBB words; an X11 framebuffer's unused top byte takes the alpha.
  bool words = s && s->format &&
               (s->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                s->format->format == SDL_PIXELFORMAT_RGB888);
  return words ? s : nullptr;
}

// The renderer goes first because it draws into the surface or window, and video stops last, once
// the window is gone. The checks matter for a device whose creation stopped halfway.
GraphicsDevice::~GraphicsDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GraphicsDevice::RendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

void GraphicsDevice::PixelSize(int& width, int& height) const {
  width = height = 0;
  // Zeroed again on failure, so callers see 0 by 0 and ReadPixels returns an empty image.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) width = height = 0;
}

void GraphicsDevice::WindowSize(int& width, int& height) const {
  if (window_) {
    SDL_GetWindowSize(window_, &width, &height);
  } else {
    PixelSize(width, height);
  }
}

bool GraphicsDevice::ToggleFullscreen() {
  if (!window_) return false;
  bool want = !IsFullscreen();
  if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("fullscreen: ") + SDL_GetError());
  }
  // Read back from the window, so a failed switch reports the state it is still in.
  return IsFullscreen();
}

bool GraphicsDevice::IsFullscreen() const {
  // This SDL constant includes the plain fullscreen bit, so either kind of fullscreen counts.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Image GraphicsDevice::ReadPixels() const {
  int w = 0, h = 0;
  PixelSize(w, h);
  Image image(w, h);
  if (image.Empty()) return image;
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on any processor; the null
  // rectangle asks for the whole target.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                           image.Pitch()) != 0) {
    Log::Error(std::string("reading the frame back: ") + SDL_GetError());
    return Image();
  }
  return image;
}

void GraphicsDevice::Present() {
  // Offscreen there is no screen to show, and the frame stays in the surface.
  if (window_) SDL_RenderPresent(renderer_);
}

}  // namespace fen
