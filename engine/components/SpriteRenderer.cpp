#include "engine/components/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverride.h"
#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/Drawable.h"
#include "engine/components/RenderEngine.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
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

struct SpriteRenderer::Measurement {
  std::string name;
  std::optional<SpriteGeometry> geometry;  // none: the name cannot be measured
};

namespace {

// One measurement per sprite name and content folder for the whole run, so each unmeasurable
// name logs once. The sheets stay quiet about bad files: the sprite library reports those when
// it draws, and headless runs have only the one line per name.
// Measuring ahead (`ahead`) keeps only successes: a name that cannot be measured is left to
// be reported when it is first shown, as before.
const SpriteRenderer::Measurement* MeasureSprite(const std::string& name, bool ahead) {
  static std::unordered_map<std::string, std::unique_ptr<SpriteSheets>> sheetsByFolder;
  // Nodes of an unordered_map stay put: renderers keep pointers to them.
  static std::unordered_map<std::string, SpriteRenderer::Measurement> cache;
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
  return &cache.emplace(key, SpriteRenderer::Measurement{name, std::move(geometry)}).first->second;
}

}  // namespace

void SpriteRenderer::MeasureAhead(const std::string& name) {
  if (name.empty()) return;
  MeasureSprite(name, true);
  // A window starts on the art now, on its worker threads, rather than at the first frame.
  if (RenderEngine* render = RenderEngine::Current(); render && render->GetRenderer())
    render->GetRenderer()->Sprites().PaintAhead(name);
}

namespace {

// A sprite name by its file's kind: other texts in fields (names, tags, paths of other kinds)
// are never tried, so a load reads no file it does not need.
bool NamesArt(const std::string& text) {
  std::string_view file(text);
  file = file.substr(0, file.find('#'));
  return HasExtension(file, ".svg") || HasExtension(file, ".png") ||
         HasExtension(file, ".atlas.json");
}

void MeasureClip(const std::shared_ptr<const AnimationClip>& clip) {
  if (clip)
    for (const std::string& frame : clip->frames) SpriteRenderer::MeasureAhead(frame);
}
void MeasureController(const AnimatorController* controller) {
  if (controller)
    for (const auto& clip : controller->Clips()) MeasureClip(clip);
}
void MeasureOverride(const AnimatorOverride* set) {
  if (set)
    for (const auto& [slot, clip] : set->Slots()) MeasureClip(clip);
}

// Walks objects and, through their fields, the templates they can make, each template once.
class AheadWalk {
 public:
  void Object(const GameObject& object) {
    for (const auto& c : object.Components()) Component(*c);
  }

 private:
  template <class V>
  static const V& At(const FieldInfo& f, const fen::Component& c) {
    return *static_cast<const V*>(f.address(c));
  }
  void Component(const fen::Component& c) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) SpriteRenderer::MeasureAhead(s->sprite);
    if (auto* a = dynamic_cast<const Animator*>(&c)) {
      MeasureController(a->controller.get());
      MeasureOverride(a->overrideController.get());
    }
    const TypeInfo* type = c.Type();
    if (!type) return;
    // Sprites a component may show later, and what the templates it spawns show. The names an
    // interface piece holds are its own looks, drawn in the interface and never measured.
    const bool names = !dynamic_cast<const InterfaceDrawable*>(&c);
    for (const FieldInfo* f : type->AllFields()) {
      if (f->type == typeid(std::string)) {
        if (names) Name(At<std::string>(*f, c));
      } else if (f->type == typeid(std::vector<std::string>)) {
        if (!names) continue;
        for (const std::string& n : At<std::vector<std::string>>(*f, c)) Name(n);
      } else if (f->type == typeid(Prefab)) {
        Template(At<Prefab>(*f, c).get());
      } else if (f->type == typeid(std::vector<Prefab>)) {
        for (const Prefab& t : At<std::vector<Prefab>>(*f, c)) Template(t.get());
      } else if (f->type == typeid(std::shared_ptr<const AnimationClip>)) {
        MeasureClip(At<std::shared_ptr<const AnimationClip>>(*f, c));
      } else if (f->type == typeid(std::shared_ptr<const AnimatorController>)) {
        MeasureController(At<std::shared_ptr<const AnimatorController>>(*f, c).get());
      } else if (f->type == typeid(std::shared_ptr<const AnimatorOverride>)) {
        MeasureOverride(At<std::shared_ptr<const AnimatorOverride>>(*f, c).get());
      }
    }
  }
  static void Name(const std::string& text) {
    if (NamesArt(text)) SpriteRenderer::MeasureAhead(text);
  }
  void Template(const fen::Template* t) {
    if (!t || !t->Root() || !seen_.insert(t).second) return;
    std::vector<const GameObject*> stack{t->Root()};
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      Object(*o);
      for (const Transform* child : o->transform().Children())
        stack.push_back(&child->gameObject());
    }
  }
  std::unordered_set<const fen::Template*> seen_;
};

}  // namespace

void SpriteRenderer::MeasureEverythingShown(const GameObject& object) {
  MeasureEverythingShown(std::vector<const GameObject*>{&object});
}

void SpriteRenderer::MeasureEverythingShown(const std::vector<const GameObject*>& objects) {
  AheadWalk walk;
  for (const GameObject* o : objects) walk.Object(*o);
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
  if (!measured_ || name != measured_->name) measured_ = MeasureSprite(name, false);
  return measured_->geometry ? &*measured_->geometry : nullptr;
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
  if (!Object()) return LocalBounds(geometry);
  const Transform& t = transform();
  BoundsFrom from{TransformStamp(t), geometry, geometry ? Vec2{} : size, flipX, flipY};
  if (from == boundsFrom_) return bounds_;
  Bounds local = LocalBounds(geometry);
  Vec3 scale = t.LossyScale();
  Vec2 s{flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y};
  float radians = t.Rotation() * kDeg2Rad;
  // Most sprites are upright: cos and sin of a zero angle are 1 and the angle itself, exactly.
  float c = 1, sn = radians;
  if (radians != 0) {
    c = std::cos(radians);
    sn = std::sin(radians);
  }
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

void SpriteRenderer::NoteLookChanged() {
  if (GameObject* o = Object())
    if (Scene* s = o->GetScene()) s->NoteLookChanged(o);
}

namespace {
// Sets a field that changes the look; true when the value really changed.
template <class T>
bool Changed(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}
}  // namespace

void SpriteRenderer::SetSprite(std::string name) {
  if (Changed(sprite, std::move(name))) NoteLookChanged();
}
void SpriteRenderer::SetFlipX(bool flip) {
  if (Changed(flipX, flip)) NoteLookChanged();
}
void SpriteRenderer::SetFlipY(bool flip) {
  if (Changed(flipY, flip)) NoteLookChanged();
}
void SpriteRenderer::SetSize(Vec2 fallbackSize) {
  if (Changed(size, fallbackSize)) NoteLookChanged();
}
void SpriteRenderer::SetAnimatorOfParent(bool ofParent) {
  if (Changed(animatorOfParent, ofParent)) NoteLookChanged();
}

void SpriteRenderer::OnEffectiveActiveChanged(bool) {
  // Switched off, the renderer is forgotten by the left-the-view check; switched on, it is
  // measured afresh.
  NoteLookChanged();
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
