// The shipped art and animation content: every sprite loads, every controller and override set
// loads and names only real sprites, the looks fit the hero's controller slot for slot, and the
// controllers move between states the way the hero, bunny and wolf code expects.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverride.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/base/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/SpriteMetadata.h"
#include "engine/gfx/SvgDocument.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

const std::string kContent = std::string(FEN_SOURCE_DIR) + "/content";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Files under content/<folder> whose names end with `suffix`, as paths relative to content/.
std::vector<std::string> ContentFiles(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> out;
  const fs::path root = fs::path(kContent) / folder;
  if (!fs::exists(root)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(fs::relative(entry.path(), kContent).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> ErrorLines() {
  std::vector<std::string> out;
  for (const LogLine& line : Log::Lines())
    if (line.level == LogLevel::Error) out.push_back(line.text);
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

// How many frames a sheet's sidecar cuts it into (0 when it has no sidecar or no frames).
int SidecarFrameCount(const std::string& svg) {
  const fs::path sidecar = fs::path(kContent) / (svg.substr(0, svg.size() - 4) + ".sprite.json");
  if (!fs::exists(sidecar)) return 0;
  auto sheet = SpriteMetadata::ParseSheet(ReadText(sidecar), sidecar.string());
  if (!sheet) return 0;
  if (!sheet->frames.empty()) return static_cast<int>(sheet->frames.size());
  std::string error;
  auto doc = SvgDocument::Open((fs::path(kContent) / svg).string(), error);
  if (!doc) return 0;
  return static_cast<int>(SpriteMetadata::GridFrames(*sheet, doc->ArtSize()).size());
}

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    device = GraphicsDevice::CreateOffscreen(64, 64);
    ASSERT_NE(device, nullptr);
    sprites = std::make_unique<SpriteLibrary>(device->Sdl(), kContent);
  }

  // Loads `name` and says what went wrong, if anything.
  std::string SpriteProblem(const std::string& name) {
    Log::Clear();
    const Sprite* sprite = sprites->Get(name);
    const auto errors = ErrorLines();
    if (!errors.empty()) return name + ":" + Joined(errors);
    if (sprite->placeholder) return name + ": drawn as the placeholder";
    if (sprite->rect.w <= 0 || sprite->rect.h <= 0) return name + ": empty rect";
    return "";
  }

  std::unique_ptr<GraphicsDevice> device;
  std::unique_ptr<SpriteLibrary> sprites;
};

// ---------------------------------------------------------------- sprites

TEST_F(ContentTest, EveryImageAndEveryFrameOfItsSidecarLoads) {
  const auto svgs = ContentFiles("art", ".svg");
  ASSERT_GT(svgs.size(), 100u) << "the art folder looks empty";
  std::vector<std::string> problems;
  for (const std::string& svg : svgs) {
    if (auto p = SpriteProblem(svg); !p.empty()) problems.push_back(p);
    const int frames = SidecarFrameCount(svg);
    for (int i = 0; i < frames; ++i)
      if (auto p = SpriteProblem(svg + "#" + std::to_string(i)); !p.empty()) problems.push_back(p);
  }
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(ContentTest, EverySidecarSitsBesideItsImage) {
  // A sidecar whose image was renamed or removed would silently stop applying.
  std::vector<std::string> orphans;
  for (const std::string& sidecar : ContentFiles("art", ".sprite.json")) {
    const std::string stem = sidecar.substr(0, sidecar.size() - std::string(".sprite.json").size());
    if (!fs::exists(fs::path(kContent) / (stem + ".svg")) &&
        !fs::exists(fs::path(kContent) / (stem + ".png")))
      orphans.push_back(sidecar);
  }
  EXPECT_TRUE(orphans.empty()) << Joined(orphans);
}

TEST(ArtRules, ArtIsPlainVectorWithinTheSizeBudget) {
  // Phones download this: the whole art folder stays under 5 MB, holds no embedded raster
  // images and no filters, which are slow to rasterise on a phone.
  uintmax_t total = 0;
  std::vector<std::string> problems;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(kContent) / "art")) {
    if (!entry.is_regular_file()) continue;
    total += entry.file_size();
    if (entry.path().extension() != ".svg") continue;
    const std::string text = ReadText(entry.path());
    for (const char* banned : {"<image", "<filter", "data:image"})
      if (text.find(banned) != std::string::npos)
        problems.push_back(entry.path().filename().string() + " contains " + banned);
  }
  EXPECT_LT(total, 5u * 1024 * 1024);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Mean difference per channel between two columns of an ARGB8888 surface, as they show: the
// colour weighted by its alpha (a clear pixel's colour is never seen).
double ColumnDifference(SDL_Surface* s, int a, int b) {
  const auto* pixels = static_cast<const uint8_t*>(s->pixels);
  double sum = 0;
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = pixels + y * s->pitch;
    const int alphaA = row[a * 4 + 3], alphaB = row[b * 4 + 3];
    for (int c = 0; c < 3; ++c)
      sum += std::abs(row[a * 4 + c] * alphaA - row[b * 4 + c] * alphaB) / 255.0;
    sum += std::abs(alphaA - alphaB);
  }
  return sum / (s->h * 4.0);
}

TEST(ArtRules, ParallaxLayersAreWideAndWrapWithoutASeam) {
  const auto layers = ContentFiles("art/background", ".svg");
  ASSERT_GE(layers.size(), 4u);
  for (const std::string& layer : layers) {
    SCOPED_TRACE(layer);
    std::string error;
    auto doc = SvgDocument::Open(kContent + "/" + layer, error);
    ASSERT_NE(doc, nullptr) << error;
    const int w = static_cast<int>(doc->ArtSize().x);
    const int h = static_cast<int>(doc->ArtSize().y);
    EXPECT_GE(w, 1920);
    SDL_Surface* s = doc->Render(w, h, error);
    ASSERT_NE(s, nullptr) << error;
    // Tiled, the last column sits next to the first: they must match as closely as any two
    // neighbouring columns inside the picture do.
    const double seam = ColumnDifference(s, w - 1, 0);
    double inside = 0;
    for (int x : {w / 4, w / 2, 3 * w / 4})
      inside = std::max(inside, ColumnDifference(s, x, x + 1));
    EXPECT_LE(seam, std::max(2.0, inside * 2.0)) << "seam " << seam << ", inside " << inside;
    SDL_FreeSurface(s);
  }
}

TEST(ArtRules, BackgroundsFadeTheirShapesThroughTheirPaints) {
  // An element's own `opacity` makes librsvg paint it into a layer as big as the whole image
  // and blend that layer back: on a screen-wide background each faded shape costs a pass over
  // every pixel, and a scene's first frame waits for its backgrounds. `fill-opacity` and
  // `stroke-opacity` paint straight onto the canvas.
  std::vector<std::string> problems;
  for (const std::string& layer : ContentFiles("art/background", ".svg")) {
    const std::string text = ReadText(fs::path(kContent) / layer);
    size_t count = 0;
    for (size_t at = text.find("opacity="); at != std::string::npos;
         at = text.find("opacity=", at + 1))
      if (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) ++count;
    if (count > 0) problems.push_back(layer + ": " + std::to_string(count) + " faded elements");
  }
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// ---------------------------------------------------------------- controllers and looks

struct ClipFrames {
  std::string owner;
  std::shared_ptr<const AnimationClip> clip;
};

std::vector<ClipFrames> EveryShippedClip() {
  std::vector<ClipFrames> out;
  for (const std::string& file : ContentFiles("anim", ".anim.json"))
    if (auto c = AnimatorController::Load(kContent + "/" + file))
      for (const auto& clip : c->Clips()) out.push_back({file, clip});
  for (const std::string& file : ContentFiles("anim", ".override.json"))
    if (auto o = AnimatorOverride::Load(kContent + "/" + file))
      for (const auto& [slot, clip] : o->Slots()) out.push_back({file, clip});
  return out;
}

TEST_F(ContentTest, EveryControllerAndOverrideSetLoads) {
  const auto controllers = ContentFiles("anim", ".anim.json");
  const auto overrides = ContentFiles("anim", ".override.json");
  EXPECT_GE(controllers.size(), 3u);
  EXPECT_GE(overrides.size(), 2u);
  for (const std::string& file : controllers)
    EXPECT_NE(AnimatorController::Load(kContent + "/" + file), nullptr) << Joined(ErrorLines());
  for (const std::string& file : overrides)
    EXPECT_NE(AnimatorOverride::Load(kContent + "/" + file), nullptr) << Joined(ErrorLines());
}

TEST_F(ContentTest, EveryFrameAClipNamesIsARealSprite) {
  std::vector<std::string> problems;
  for (const ClipFrames& c : EveryShippedClip())
    for (const std::string& frame : c.clip->frames)
      if (auto p = SpriteProblem(frame); !p.empty())
        problems.push_back(c.owner + " clip " + c.clip->name + ": " + p);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The character a controller or override set file ("anim/...") draws. A controller is a
// character of its own; an override set belongs to the controller its name starts with
// ("sprayman_hurt.override.json" is the sprayman's), and the sets in a "<name>_clips" folder to
// <name>. Hero, skye and both flashes are the one dog.
std::string CharacterOf(const std::string& file) {
  std::filesystem::path path(file.substr(file.find('/') + 1));
  std::string folder = path.parent_path().string();
  std::string stem = path.filename().string();
  bool lookSet = stem.ends_with(".override.json");
  stem = stem.substr(0, stem.find('.'));
  std::string who = stem;
  if (folder.ends_with("_clips"))
    who = folder.substr(0, folder.size() - std::string("_clips").size());
  else if (lookSet)
    who = stem.substr(0, stem.find('_'));
  return who == "hero" || who == "skye" ? "dog" : who;
}

TEST_F(ContentTest, FramesOfOneCharacterShareTheirSizeAndPivot) {
  // Different cell sizes or pivots between clips make a character jump when the state changes.
  std::map<std::string, std::string> firstFrame;
  std::vector<std::string> problems;
  for (const ClipFrames& c : EveryShippedClip()) {
    const std::string who = CharacterOf(c.owner);
    for (const std::string& frame : c.clip->frames) {
      const Sprite* s = sprites->Get(frame);
      auto [it, first] = firstFrame.emplace(who, frame);
      const Sprite* ref = sprites->Get(it->second);
      if (s->rect.w != ref->rect.w || s->rect.h != ref->rect.h || s->pivot.x != ref->pivot.x ||
          s->pivot.y != ref->pivot.y)
        problems.push_back(frame + " differs from " + it->second);
    }
  }
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

struct LookCase {
  const char* overrideFile;
  const char* framePrefix;  // every replacement frame lives here
};

class HeroLookTest : public ::testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
};

TEST_P(HeroLookTest, ReplacesEverySlotWithTheSameTimingAndEvents) {
  auto controller = AnimatorController::Load(kContent + "/anim/hero.anim.json");
  auto look = AnimatorOverride::Load(kContent + "/anim/" + GetParam().overrideFile);
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(look, nullptr);
  // A slot left out would show Fennick in the middle of another look.
  for (const auto& clip : controller->Clips()) {
    SCOPED_TRACE(clip->name);
    const auto& replacement = look->Find(clip->name);
    ASSERT_NE(replacement, nullptr) << "slot not replaced";
    EXPECT_EQ(replacement->frames.size(), clip->frames.size());
    EXPECT_FLOAT_EQ(replacement->fps, clip->fps);
    EXPECT_EQ(replacement->loop, clip->loop);
    // The hero's code waits for these (MoveAgain ends a strike); a look must keep them.
    ASSERT_EQ(replacement->events.size(), clip->events.size());
    for (size_t i = 0; i < clip->events.size(); ++i) {
      EXPECT_EQ(replacement->events[i].function, clip->events[i].function);
      EXPECT_FLOAT_EQ(replacement->events[i].time, clip->events[i].time);
    }
    for (const std::string& frame : replacement->frames)
      EXPECT_EQ(frame.rfind(GetParam().framePrefix, 0), 0u) << frame;
  }
  EXPECT_EQ(look->Slots().size(), controller->Clips().size()) << "slots the hero lacks";
}

INSTANTIATE_TEST_SUITE_P(
    Looks, HeroLookTest,
    ::testing::Values(LookCase{"skye.override.json", "art/skye/skye_"},
                      LookCase{"hero_damage.override.json", "art/hero_flash/hero_flash_"},
                      LookCase{"skye_damage.override.json", "art/skye_flash/skye_flash_"}));

// ---------------------------------------------------------------- how the controllers play

class Played : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void Open(const std::string& file) {
    Log::SetEcho(false);
    Log::Clear();
    std::shared_ptr<const AnimatorController> c =
        AnimatorController::Load(kContent + "/anim/" + file);
    ASSERT_NE(c, nullptr) << Joined(ErrorLines());
    runtime = std::make_unique<AnimatorRuntime>(c);
  }

  // Runs `frames` updates and returns the names of the events they fired.
  std::vector<std::string> Step(int frames = 1) {
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
      fired.clear();
      runtime->Update(kFrame, fired);
      for (const AnimationEvent& e : fired) names.push_back(e.Function());
    }
    return names;
  }

  // Steps until the runtime is in `state`, for at most `limit` updates.
  bool StepUntil(const std::string& state, int limit = 120) {
    for (int i = 0; i < limit && !runtime->IsInState(state); ++i) Step();
    return runtime->IsInState(state);
  }

  std::string State() const { return runtime->CurrentStateName(); }

  std::unique_ptr<AnimatorRuntime> runtime;
  std::vector<AnimationEvent> fired;
};

class HeroController : public Played {
 protected:
  void SetUp() override { Open("hero.anim.json"); }

  void Move(bool grounded, float speed, float heightSpeed = 0, bool wall = false,
            bool spray = false) {
    runtime->SetBool("isGrounded", grounded);
    runtime->SetFloat("speed", speed);
    runtime->SetFloat("height_speed", heightSpeed);
    runtime->SetBool("isWall", wall);
    runtime->SetBool("spray", spray);
  }
};

TEST_F(HeroController, HasEveryParameterTheHeroSets) {
  using Kind = AnimatorController::ParameterKind;
  const std::pair<const char*, Kind> expected[] = {
      {"speed", Kind::Float},          {"height_speed", Kind::Float},
      {"isGrounded", Kind::Bool},      {"isWall", Kind::Bool},
      {"spray", Kind::Bool},           {"melee_attack", Kind::Trigger},
      {"range_attack", Kind::Trigger}, {"reset", Kind::Trigger},
      {"dead", Kind::Trigger},         {"hurt", Kind::Trigger},
      {"respawn", Kind::Trigger}};
  const auto& c = runtime->Controller();
  for (const auto& [name, kind] : expected) {
    const int i = c.FindParameter(name);
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c.Parameters()[i].kind, kind) << name;
  }
  EXPECT_EQ(State(), "Idle");
}

struct MoveCase {
  const char* what;
  bool grounded;
  float speed;
  float heightSpeed;
  bool wall;
  bool spray;
  const char* state;
};

class HeroMovement : public HeroController, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(HeroMovement, ReachesTheMovementStateFromEveryOtherOne) {
  const MoveCase& m = GetParam();
  // Start from each movement state in turn: the table must be reachable from all of them in
  // a single update, with no stop in between.
  const MoveCase starts[] = {
      {"", true, 0, 0, false, false, "Idle"},       {"", true, 1, 0, false, false, "Run"},
      {"", false, 1, 4, false, false, "Jump"},      {"", false, 1, -4, false, false, "Fall"},
      {"", false, 0, -2, true, false, "WallSlide"}, {"", true, 0, 0, false, true, "Spray"}};
  for (const MoveCase& s : starts) {
    SCOPED_TRACE(std::string(m.what) + " from " + s.state);
    runtime->Play(s.state);
    Move(s.grounded, s.speed, s.heightSpeed, s.wall, s.spray);
    Step(3);
    ASSERT_EQ(State(), s.state) << "a start state does not hold still";
    Move(m.grounded, m.speed, m.heightSpeed, m.wall, m.spray);
    Step();
    EXPECT_EQ(State(), m.state);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeroMovement,
    ::testing::Values(MoveCase{"standing", true, 0, 0, false, false, "Idle"},
                      MoveCase{"running", true, 1, 0, false, false, "Run"},
                      MoveCase{"slow stairs", true, 0.8f, 0, false, false, "Run"},
                      MoveCase{"fast stairs", true, 2, 0, false, false, "Run"},
                      MoveCase{"still on stairs", true, -1, 0, false, false, "Idle"},
                      MoveCase{"rising", false, 1, 6, false, false, "Jump"},
                      MoveCase{"dropping", false, 0, -3, false, false, "Fall"},
                      MoveCase{"on a wall", false, 0, -1, true, false, "WallSlide"},
                      MoveCase{"on a wall, landing", true, 0, 0, true, false, "Idle"},
                      MoveCase{"spraying", true, 1, 0, false, true, "Spray"},
                      MoveCase{"spraying mid-air", false, 0, -3, false, true, "Spray"},
                      MoveCase{"spraying on a wall", false, 0, -1, true, true, "WallSlide"}),
    [](const auto& info) {
      std::string n = info.param.what;
      std::replace_if(
          n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
      return n;
    });

TEST_F(HeroController, AStrikeFiresMoveAgainOnceThenRunsOn) {
  Move(true, 1);
  Step();
  ASSERT_EQ(State(), "Run");
  runtime->SetTrigger("melee_attack");
  std::vector<std::string> events;
  Step();
  EXPECT_EQ(State(), "Melee");
  // Collect every event until the strike is over: MoveAgain exactly once.
  for (int i = 0; i < 30 && State() == "Melee"; ++i)
    for (auto& e : Step()) events.push_back(e);
  EXPECT_EQ(events, std::vector<std::string>{"MoveAgain"});
  EXPECT_EQ(State(), "Run");
}

TEST_F(HeroController, AHurtDuringAStrikeWaitsUntilMoveAgainHasFired) {
  runtime->SetTrigger("melee_attack");
  Step();
  ASSERT_EQ(State(), "Melee");
  runtime->SetTrigger("hurt");
  std::vector<std::string> events;
  for (int i = 0; i < 60 && State() == "Melee"; ++i)
    for (auto& e : Step()) events.push_back(e);
  EXPECT_EQ(events, std::vector<std::string>{"MoveAgain"});
  EXPECT_EQ(State(), "Hurt");
  EXPECT_TRUE(StepUntil("Idle", 30)) << "stuck in " << State();
}

TEST_F(HeroController, AShotEndsInTheMovementStateItInterrupted) {
  runtime->SetTrigger("range_attack");
  Step();
  ASSERT_EQ(State(), "Shoot");
  EXPECT_TRUE(StepUntil("Idle", 30));

  Move(false, 0, -3);
  Step();
  ASSERT_EQ(State(), "Fall");
  runtime->SetTrigger("range_attack");
  Step();
  ASSERT_EQ(State(), "Shoot");
  for (int i = 0; i < 30 && State() == "Shoot"; ++i) Step();
  EXPECT_EQ(State(), "Fall") << "an air shot must not stop in a standing pose";
}

TEST_F(HeroController, DeathHoldsItsLastFrameUntilReset) {
  Move(true, 1);
  Step();
  runtime->SetTrigger("dead");
  Step();
  ASSERT_EQ(State(), "Dead");
  // Nothing but a reset brings him back: not movement, not more damage, not attacks.
  Move(false, 3, -5, true, true);
  runtime->SetTrigger("hurt");
  runtime->SetTrigger("melee_attack");
  runtime->SetTrigger("range_attack");
  Step(180);
  EXPECT_EQ(State(), "Dead");
  EXPECT_EQ(runtime->CurrentFrameIndex(), runtime->CurrentClip().frames.size() - 1);

  runtime->SetTrigger("reset");
  Move(true, 0);
  Step();
  EXPECT_NE(State(), "Dead");
}

TEST_F(HeroController, ALifeAfterResetStartsCleanOfTriggersSetWhileDead) {
  for (const char* leftover : {"hurt", "dead", "melee_attack", "range_attack"}) {
    SCOPED_TRACE(leftover);
    runtime->Play("Idle");
    Move(true, 0);
    runtime->SetTrigger("dead");
    Step();
    ASSERT_EQ(State(), "Dead");
    runtime->SetTrigger(leftover);
    Step(40);
    runtime->SetTrigger("reset");
    Step(5);
    EXPECT_EQ(State(), "Idle");
    // ...and it stays there: nothing is left waiting to fire.
    Step(30);
    EXPECT_EQ(State(), "Idle");
  }
}

TEST_F(HeroController, AResetWhileAliveIsUsedUpAndDoesNotCutTheNextDeathShort) {
  Move(true, 1);
  runtime->SetTrigger("reset");
  Step(5);
  EXPECT_EQ(State(), "Run");
  runtime->SetTrigger("dead");
  Step();
  ASSERT_EQ(State(), "Dead");
  Step(60);
  EXPECT_EQ(State(), "Dead") << "a stale reset ended the death at once";
}

TEST_F(HeroController, TheRespawnTriggerWorksLikeReset) {
  runtime->SetTrigger("dead");
  Step(10);
  ASSERT_EQ(State(), "Dead");
  runtime->SetTrigger("respawn");
  EXPECT_TRUE(StepUntil("Idle", 5));
}

TEST_F(HeroController, TheDamageFlashSwapsFramesWithoutBreakingAStrike) {
  std::shared_ptr<const AnimatorOverride> flash =
      AnimatorOverride::Load(kContent + "/anim/hero_damage.override.json");
  ASSERT_NE(flash, nullptr);
  runtime->SetTrigger("melee_attack");
  Step();
  ASSERT_EQ(State(), "Melee");
  runtime->SetOverride(flash);
  EXPECT_EQ(runtime->CurrentSprite().rfind("art/hero_flash/", 0), 0u) << runtime->CurrentSprite();
  std::vector<std::string> events;
  for (int i = 0; i < 9; ++i)  // the flash lasts 0.15 s
    for (auto& e : Step()) events.push_back(e);
  runtime->SetOverride(nullptr);
  for (int i = 0; i < 30 && State() == "Melee"; ++i)
    for (auto& e : Step()) events.push_back(e);
  EXPECT_EQ(events, std::vector<std::string>{"MoveAgain"});
  EXPECT_EQ(runtime->CurrentSprite().rfind("art/hero/", 0), 0u);
}

// ---------------------------------------------------------------- bunny and wolf

class BunnyController : public Played {
 protected:
  void SetUp() override { Open("bunny.anim.json"); }
};

TEST_F(BunnyController, TalksWhileToldToAndHopsWhenThanked) {
  EXPECT_EQ(State(), "Idle");
  runtime->SetBool("talk", true);
  Step();
  EXPECT_EQ(State(), "Talk");
  runtime->SetTrigger("thank");
  Step();
  EXPECT_EQ(State(), "Happy");
  Step(30);
  EXPECT_EQ(State(), "Happy") << "the hops end too soon to be seen";
  EXPECT_TRUE(StepUntil("Talk", 120)) << "happy forever";
  runtime->SetBool("talk", false);
  Step();
  EXPECT_EQ(State(), "Idle");
}

TEST_F(BunnyController, HopsForAsLongAsTheThanksLast) {
  runtime->SetBool("Thank", true);
  Step();
  EXPECT_EQ(State(), "Happy");
  Step(600);  // ten seconds of thanks: still hopping
  EXPECT_EQ(State(), "Happy");
  runtime->SetBool("Thank", false);
  EXPECT_TRUE(StepUntil("Idle", 90));
}

class WolfController : public Played {
 protected:
  void SetUp() override { Open("wolf.anim.json"); }
};

TEST_F(WolfController, WalksAndThreatensWhenAskedByBoolsOrBySpeed) {
  struct Case {
    bool walk;
    bool sorry;
    float speed;
    bool threat;
    const char* state;
  };
  // In order: each row starts from the state the row before it left.
  const Case cases[] = {{true, false, 0, false, "Walk"},      {false, true, 0, false, "Threaten"},
                        {false, false, 0, false, "Idle"},     {false, false, 1, false, "Walk"},
                        {false, false, 0, false, "Idle"},     {false, false, -1, false, "Walk"},
                        {false, false, -1, true, "Threaten"}, {true, false, 0, true, "Threaten"},
                        {false, false, 0.05f, false, "Idle"}, {false, true, 2, false, "Threaten"},
                        {true, false, 2, false, "Walk"},      {false, false, 0, false, "Idle"}};
  for (const Case& c : cases) {
    runtime->SetBool("walk", c.walk);
    runtime->SetBool("sorry", c.sorry);
    runtime->SetFloat("speed", c.speed);
    runtime->SetBool("threat", c.threat);
    Step();
    EXPECT_EQ(State(), c.state) << "walk " << c.walk << ", sorry " << c.sorry << ", speed "
                                << c.speed << ", threat " << c.threat;
  }
  EXPECT_TRUE(ErrorLines().empty()) << Joined(ErrorLines());
}

}  // namespace
}  // namespace fen
