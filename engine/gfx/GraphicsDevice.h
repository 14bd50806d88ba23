// Where frames go: a resizable window with an SDL renderer, or an offscreen surface drawn by
// SDL's software renderer, which needs no display at all (CI, screenshots, headless runs).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Image.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace fen {

// Auto takes the GPU, unless the only OpenGL there is a CPU rasteriser (Mesa's llvmpipe and
// the like under a desktop without a GPU): SDL's own software path draws this game's sprites
// about twice as fast there.
enum class RendererChoice { Auto, Software, Gpu };

struct WindowOptions {
  std::string title = "Fennick";
  int width = 1280;  // window points
  int height = 720;
  bool vsync = true;
  RendererChoice renderer = RendererChoice::Auto;
  bool fullscreen = false;
  bool hidden = false;  // for benchmarks and tests that need a real window but no flicker
};

class GraphicsDevice {
 public:
  // Null, with one error line starting "no display:", when no window can be opened.
  static std::unique_ptr<GraphicsDevice> CreateWindowed(const WindowOptions& options);
  // Null, with an error line, only when memory for the surface cannot be had.
  static std::unique_ptr<GraphicsDevice> CreateOffscreen(int width, int height);
  // True for the name OpenGL gives a rasteriser that runs on the CPU ("llvmpipe (LLVM 15...)",
  // "softpipe", "swrast", "Software Rasterizer"); false for real GPUs and empty names.
  static bool IsCpuRasteriser(std::string_view glRendererName);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  SDL_Renderer* Sdl() const { return renderer_; }
  // The offscreen frame's pixels (ARGB8888), or null in a window.
  SDL_Surface* Surface() const { return surface_; }
  // The pixels a software renderer draws into: the offscreen surface, or a software window's
  // own framebuffer (fetched anew, as a resize replaces it); null for a GPU renderer. Flush
  // the renderer before writing to it.
  SDL_Surface* SoftwareTarget() const;
  bool IsOffscreen() const { return window_ == nullptr; }
  bool IsSoftware() const { return software_; }
  std::string RendererName() const;
  // Drawable size in pixels, and window size in points (the same offscreen).
  void PixelSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;

  // Switches between a window and the desktop-sized fullscreen; returns the new state.
  bool ToggleFullscreen();
  bool IsFullscreen() const;

  // The current contents of the target. In a window, read before Present: afterwards the
  // back buffer is undefined.
  Image ReadPixels() const;
  void Present();

 private:
  GraphicsDevice() = default;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool videoStarted_ = false;
};

}  // namespace fen
