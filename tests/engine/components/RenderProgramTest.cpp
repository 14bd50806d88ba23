// The program's window and screenshots, end to end: headless screenshots through the offscreen
// target, and the one-line refusal when there is no display.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Program.h"
#include "engine/base/Log.h"
#include "engine/core/Assets.h"

namespace fen {
namespace {

std::string FixtureDir() {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/render";
}

int RunFennick(std::vector<std::string> args) {
  std::vector<const char*> argv{"fennick"};
  for (auto& a : args) argv.push_back(a.c_str());
  return RunProgram(int(argv.size()), argv.data());
}

struct Rgb {
  int r, g, b;
};

Rgb PixelOf(SDL_Surface* s, int x, int y) {
  Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

class RenderProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    previousContent = Assets::ContentDir();
    dir = std::filesystem::temp_directory_path() / ("fen-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    Assets::SetContentDir(previousContent);
  }

  // The PNG as 32-bit pixels; null when it cannot be read.
  SDL_Surface* LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
  }

  std::vector<std::string> Run(const std::string& shot, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless",
                                  "--prefs",
                                  ":memory:",
                                  "--content",
                                  FixtureDir(),
                                  "--scene-file",
                                  FixtureDir() + "/scene.json",
                                  "--frames",
                                  "2",
                                  "--screenshot",
                                  shot};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  std::string previousContent;
  std::filesystem::path dir;
};

TEST_F(RenderProgramTest, AHeadlessRunWritesTheLastFrameAsPng) {
  std::string shot = (dir / "frame.png").string();
  ASSERT_EQ(RunFennick(Run(shot)), 0);
  EXPECT_FALSE(Log::ContainsError("")) << Log::Lines()[0].text;
  SDL_Surface* png = LoadPng(shot);
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  // The fixture: a 0.5-unit red square at (2, 1) and a green line at y = -2 through a camera
  // of half-height 3.6 at the origin (100 pixels per unit).
  const struct {
    int x, y;
    Rgb colour;
  } probes[] = {
      {840, 260, {255, 0, 0}}, {812, 260, {0, 0, 0}}, {640, 560, {0, 255, 0}},
      {250, 560, {0, 255, 0}}, {640, 580, {0, 0, 0}}, {100, 100, {0, 0, 0}},
  };
  for (const auto& p : probes) {
    Rgb c = PixelOf(png, p.x, p.y);
    EXPECT_NEAR(c.r, p.colour.r, 4) << p.x << ", " << p.y;
    EXPECT_NEAR(c.g, p.colour.g, 4) << p.x << ", " << p.y;
    EXPECT_NEAR(c.b, p.colour.b, 4) << p.x << ", " << p.y;
  }
  SDL_FreeSurface(png);
}

TEST_F(RenderProgramTest, ALabelOutsideAnyCanvasStandsWhereTheCameraSeesItsObject) {
  // A floating score: "+100" in yellow at world (4, 2); the camera's half-height is 5, so the
  // label's centre is at (928, 216) of the 1280 x 720 view.
  std::string shot = (dir / "label.png").string();
  ASSERT_EQ(RunFennick({"--headless", "--prefs", ":memory:", "--scene-file",
                        FixtureDir() + "/world_text.json", "--frames", "2", "--screenshot", shot}),
            0);
  SDL_Surface* png = LoadPng(shot);
  ASSERT_NE(png, nullptr) << IMG_GetError();
  auto yellowNear = [&](int cx, int cy, int radius) {
    int found = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x) {
        Rgb c = PixelOf(png, x, y);
        found += c.r > 200 && c.g > 180 && c.b < 80;
      }
    return found;
  };
  EXPECT_GT(yellowNear(928, 216, 40), 50);
  EXPECT_EQ(yellowNear(320, 500, 40), 0);
  SDL_FreeSurface(png);
}

TEST_F(RenderProgramTest, TheDebugFlagDrawsTheOverlayIntoTheScreenshot) {
  std::string plain = (dir / "plain.png").string(), debug = (dir / "debug.png").string();
  ASSERT_EQ(RunFennick(Run(plain)), 0);
  ASSERT_EQ(RunFennick(Run(debug, {"--debug"})), 0);
  SDL_Surface* a = LoadPng(plain);
  SDL_Surface* b = LoadPng(debug);
  ASSERT_TRUE(a && b);
  // The figures line sits in a dark box at the top left; the rest of the frame is the same.
  int lit = 0;
  for (int y = 8; y < 36; ++y)
    for (int x = 16; x < 400; ++x) {
      Rgb c = PixelOf(b, x, y);
      if (c.r > 100) ++lit;
    }
  EXPECT_GT(lit, 100);
  Rgb square = PixelOf(b, 840, 260);
  EXPECT_EQ(square.r, PixelOf(a, 840, 260).r);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
}

TEST_F(RenderProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  std::string shot = (dir / "no such folder" / "frame.png").string();
  EXPECT_EQ(RunFennick(Run(shot)), 1);
  EXPECT_TRUE(Log::ContainsError(shot));
  // Without --screenshot a headless run makes no drawing target at all and still succeeds.
  std::vector<std::string> args = Run(shot);
  args.resize(args.size() - 2);
  EXPECT_EQ(RunFennick(args), 0);
}

// Runs the program in a child process with no display at all; returns its exit code and
// fills `stderrText` with what it printed.
int RunWithoutDisplay(std::string& stderrText) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    dup2(pipeFds[1], STDERR_FILENO);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // SDL opens a D-Bus connection with the video system and never closes it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Log::SetEcho(true);
    int code = RunFennick({"--prefs", ":memory:", "--content", FixtureDir(), "--scene-file",
                           FixtureDir() + "/scene.json", "--frames", "1"});
    fflush(stderr);
    _exit(code);
  }
  close(pipeFds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) stderrText.append(buffer, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RenderProgramTest, WithoutADisplayTheProgramSaysSoInOneLineAndFails) {
  std::string text;
  int code = RunWithoutDisplay(text);
  if (code == 0) GTEST_SKIP() << "this machine has a console display";
  EXPECT_NE(code, 0);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("no display: "), std::string::npos) << text;
}

}  // namespace
}  // namespace fen
