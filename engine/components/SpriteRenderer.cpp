#include "engine/components/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteGeometry.h"

namespace fen {

void LinkSpriteRenderer() {}

FEN_REGISTER(SpriteRenderer) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
  t.Field("size", &SpriteRenderer::size);
  t.Field("animatorOfParent", &SpriteRenderer::animatorOfParent);
}

namespace {

// One measurement per sprite name and content folder for the whole run, so each unmeasurable
// name logs once. The sheets stay quiet about bad files: the sprite library reports those when
// it draws, and headless runs have only the one line per name.
// Measuring ahead (`ahead`) keeps only successes: a name that cannot be measured is left to
// be reported when it is first shown, as before.
const std::optional<SpriteGeometry>* MeasureSprite(const std::string& name, bool ahead) {
  static std::unordered_map<std::string, std::unique_ptr<SpriteSheets>> sheetsByFolder;
  static std::unordered_map<std::string, std::optional<SpriteGeometry>> cache;
  const std::string& folder = Assets::ContentDir();
  std::string key = folder + '\n' + name;
  auto found = cache.find(key);
  if (found != cache.end()) return &found->second;
  auto& sheets = sheetsByFolder[folder];
  if (!sheets) sheets = std::make_unique<SpriteSheets>(folder);
  std::string error;
  std::optional<SpriteGeometry> geometry = sheets->Measure(name, error);
  if (!geometry) {
    if (ahead) return nullptr;
    Log::Error("sprite '" + name + "': " + error + "; its bounds use the renderer's size");
  }
  return &cache.emplace(key, std::move(geometry)).first->second;
}

}  // namespace

void SpriteRenderer::MeasureAhead(const std::string& name) {
  if (!name.empty()) MeasureSprite(name, true);
}

void SpriteRenderer::MeasureEverythingShown(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) MeasureAhead(s->sprite);
    if (auto* a = dynamic_cast<const Animator*>(c.get())) {
      auto measureClip = [](const std::shared_ptr<const AnimationClip>& clip) {
        if (clip)
          for (const std::string& frame : clip->frames) MeasureAhead(frame);
      };
      if (a->controller)
        for (const auto& clip : a->controller->Clips()) measureClip(clip);
      if (a->overrideController)
        for (const auto& [slot, clip] : a->overrideController->Slots()) measureClip(clip);
    }
  }
}

Animator* SpriteRenderer::FindAnimator() const {
  GameObject* owner = Object();
  if (animatorOfParent) {
    Transform* parent = owner->transform().Parent();
    if (!parent) return nullptr;
    owner = &parent->gameObject();
  }
  size_t count = owner->Components().size();
  if (count != animatorCheckedAt_ || owner != animatorOwner_) {
    animator_ = owner->GetComponent<Animator>();
    animatorCheckedAt_ = count;
    animatorOwner_ = owner;
  }
  return animator_.Get();
}

const std::string& SpriteRenderer::ShownSprite() const {
  if (Object()) {
    if (Animator* a = FindAnimator(); a && !a->CurrentSprite().empty()) return a->CurrentSprite();
  }
  return sprite;
}

const SpriteGeometry* SpriteRenderer::Measure(const std::string& name) const {
  if (name.empty()) return nullptr;
  if (!measured_ || name != measuredName_) {
    measuredName_ = name;
    measured_ = MeasureSprite(name, false);
  }
  return *measured_ ? &**measured_ : nullptr;
}

Bounds SpriteRenderer::LocalBounds(const SpriteGeometry* geometry) const {
  if (geometry) {
    Vec2 s = geometry->WorldSize();
    return {{(0.5f - geometry->pivot.x) * s.x, (0.5f - geometry->pivot.y) * s.y}, s * 0.5f};
  }
  return {{0, 0}, size * 0.5f};
}

Bounds SpriteRenderer::GetBounds() const {
  return BoundsOf(ShownSprite());
}

std::optional<Bounds> SpriteRenderer::ShownBounds() const {
  const std::string& name = ShownSprite();
  if (name.empty()) return std::nullopt;
  return BoundsOf(name);
}

Bounds SpriteRenderer::BoundsOf(const std::string& name) const {
  const SpriteGeometry* geometry = Measure(name);
  Bounds local = LocalBounds(geometry);
  if (!Object()) return local;
  const Transform& t = transform();
  BoundsFrom from{TransformStamp(t), geometry, geometry ? Vec2{} : size, flipX, flipY};
  if (from == boundsFrom_) return bounds_;
  Vec3 scale = t.LossyScale();
  Vec2 s{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
  float radians = t.Rotation() * kDeg2Rad;
  float c = std::cos(radians), sn = std::sin(radians);
  Vec2 at = t.Position();
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 corner : {local.Min(), local.Max(), Vec2{local.Min().x, local.Max().y},
                      Vec2{local.Max().x, local.Min().y}}) {
    Vec2 p{corner.x * s.x, corner.y * s.y};
    Vec2 w{at.x + p.x * c - p.y * sn, at.y + p.x * sn + p.y * c};
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  boundsFrom_ = from;
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  return bounds_;
}

void SpriteRenderer::DrawWorld(Renderer& renderer) {
  const std::string& name = ShownSprite();
  if (name.empty()) return;
  const Transform& t = transform();
  Vec3 scale = t.LossyScale();
  Vec2 s{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
  renderer.DrawSprite(renderer.Sprites().Get(name), t.Position(), t.Rotation(), s, color);
}

}  // namespace fen
