#include "engine/components/RenderEngine.h"

#include <algorithm>

#include "engine/components/Animator.h"
#include "engine/components/Camera.h"
#include "engine/components/Drawable.h"
#include "engine/components/Image.h"
#include "engine/components/LineRenderer.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/components/TiledSpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {
namespace {
RenderEngine*& CurrentRender() {
  static RenderEngine* r = nullptr;
  return r;
}

// Whether a box from lo to hi reaches into a camera's view (Camera::Sees's own test).
bool Overlaps(const Rect& view, Vec2 lo, Vec2 hi) {
  return view.w > 0 && lo.x < view.x + view.w && hi.x > view.x && lo.y < view.y + view.h &&
         hi.y > view.y;
}
}  // namespace

RenderEngine::RenderEngine()
    : spriteType_(TypeRegistry::Get().Find(std::type_index(typeid(SpriteRenderer)))) {}

RenderEngine::~RenderEngine() {
  if (CurrentRender() == this) CurrentRender() = nullptr;
}

RenderEngine* RenderEngine::Current() {
  return CurrentSystem(CurrentRender());
}

void RenderEngine::SetRenderer(Renderer* renderer) {
  renderer_ = renderer;
  // Sprite names are paths below the content folder, wherever --content put it.
  if (renderer_) renderer_->Sprites().SetRoot(Assets::ContentDir());
}

void RenderEngine::OnAttach(Engine& engine) {
  CurrentRender() = this;
  scene_ = &engine.GetScene();
  scene_->AddListener(this);
  for (const auto& o : scene_->Objects())
    for (const auto& c : o->Components()) OnComponentAdded(c.get());
}

void RenderEngine::OnDetach() {
  if (scene_) scene_->RemoveListener(this);
  scene_ = nullptr;
  world_.clear();
  worldIndex_.clear();
  stale_.clear();
  polled_.clear();
  views_.clear();
  interface_.clear();
  if (CurrentRender() == this) CurrentRender() = nullptr;
}

void RenderEngine::OnSceneLoaded() {
  if (!scene_) return;
  if (renderer_) renderer_->Sprites().BeginScene();
  std::vector<const GameObject*> objects;
  objects.reserve(scene_->Objects().size());
  for (const auto& o : scene_->Objects()) objects.push_back(o.get());
  // A window paints ahead at the scale the scene's camera gives, what the camera sees first.
  if (Camera* main = Camera::Main();
      main && renderer_ && renderer_->Sprites().PaintsInBackground()) {
    renderer_->SetCamera(main->Center(), main->orthographicSize);
    Rect view = main->ViewRect();
    for (const WorldEntry& e : world_) {
      if (!e.component || !e.component->IsActiveAndEnabled()) continue;
      std::optional<Bounds> b =
          e.kind == Kind::Sprite || e.kind == Kind::Tiled ? VisibleBounds(e) : std::nullopt;
      if (!b || !Overlaps(view, b->Min(), b->Max())) continue;
      renderer_->Sprites().PaintAhead(e.kind == Kind::Sprite
                                          ? static_cast<SpriteRenderer*>(e.component)->ShownSprite()
                                          : static_cast<TiledSpriteRenderer*>(e.component)->sprite,
                                      true);
    }
    // The interface shown at once (a home scene is mostly panels and buttons) comes first too.
    for (const GameObject* o : objects) {
      if (!o->ActiveInHierarchy()) continue;
      for (const auto& c : o->Components()) {
        auto* image = interface_.count(c.get()) ? dynamic_cast<const ui::Image*>(c.get()) : nullptr;
        if (image && image->IsActiveAndEnabled() && !image->ShownSprite().empty())
          renderer_->Sprites().PaintAhead(image->ShownSprite(), true);
      }
    }
  }
  SpriteRenderer::MeasureEverythingShown(objects);
  // What the scene before showed and this one cannot is let go.
  if (renderer_) renderer_->Sprites().DropUnusedArt();
  // The load wrote fields through the type registry, which tells no one.
  for (size_t i = 0; i < world_.size(); ++i) MarkStale(i);
}

void RenderEngine::OnComponentAdded(Component* c) {
  if (auto* w = dynamic_cast<WorldDrawable*>(c)) {
    Kind kind = Kind::Other;
    if (dynamic_cast<SpriteRenderer*>(c))
      kind = Kind::Sprite;
    else if (dynamic_cast<TiledSpriteRenderer*>(c))
      kind = Kind::Tiled;
    else if (dynamic_cast<LineRenderer*>(c))
      kind = Kind::Line;
    size_t index = world_.size();
    worldIndex_[c] = index;
    WorldEntry& e = world_.emplace_back();
    e.component = c;
    e.drawable = w;
    e.kind = kind;
    if (kind == Kind::Sprite) {
      static_cast<SpriteRenderer*>(c)->viewSlot_ = index;
      MarkStale(index);
    }
    if (kind == Kind::Tiled || kind == Kind::Line) polled_.push_back(index);
  }
  if (auto* i = dynamic_cast<InterfaceDrawable*>(c)) interface_[c] = i;
  // Sprite renderers show their animator's frames: a new or lost animator changes the look.
  if (dynamic_cast<Animator*>(c) && c->Object()) scene_->NoteLookChanged(c->Object());
}

void RenderEngine::OnComponentRemoved(Component* c) {
  if (auto it = worldIndex_.find(c); it != worldIndex_.end()) {
    world_[it->second].component = nullptr;
    worldIndex_.erase(it);
    ++removed_;
  }
  interface_.erase(c);
  if (dynamic_cast<Animator*>(c) && c->Object()) scene_->NoteLookChanged(c->Object());
}

void RenderEngine::Compact() {
  if (removed_ == 0) return;
  std::erase_if(world_, [](const WorldEntry& e) { return e.component == nullptr; });
  worldIndex_.clear();
  for (size_t i = 0; i < world_.size(); ++i) worldIndex_[world_[i].component] = i;
  removed_ = 0;
  stale_.clear();
  polled_.clear();
  for (size_t i = 0; i < world_.size(); ++i) {
    if (world_[i].kind == Kind::Sprite)
      static_cast<SpriteRenderer*>(world_[i].component)->viewSlot_ = i;
    if (world_[i].stale) stale_.push_back(i);
    if (world_[i].kind == Kind::Tiled || world_[i].kind == Kind::Line) polled_.push_back(i);
  }
}

void RenderEngine::MarkStale(size_t index) {
  WorldEntry& e = world_[index];
  if (e.stale || e.kind != Kind::Sprite) return;
  e.stale = true;
  stale_.push_back(index);
}

void RenderEngine::MarkLookChanged(GameObject& object) {
  // A moved object carries its children along, and a child may show its parent's animator.
  walk_.assign(1, &object);
  while (!walk_.empty()) {
    GameObject* o = walk_.back();
    walk_.pop_back();
    for (const auto& c : o->Components()) {
      // A sprite renderer knows its place; one of another scene's (a template's) has none here.
      const SpriteRenderer* s =
          spriteType_
              ? (c->Type() == spriteType_ ? static_cast<const SpriteRenderer*>(c.get()) : nullptr)
              : dynamic_cast<const SpriteRenderer*>(c.get());
      if (!s) continue;
      size_t slot = s->viewSlot_;
      if (slot < world_.size() && world_[slot].component == c.get()) MarkStale(slot);
    }
    for (const Transform* child : o->transform().Children()) walk_.push_back(&child->gameObject());
  }
}

void RenderEngine::Refresh(WorldEntry& e) const {
  e.stale = false;
  e.shown = false;
  e.active = e.component && e.component->IsActiveAndEnabled();
  if (!e.active) return;
  if (std::optional<Bounds> b = VisibleBounds(e)) {
    e.shown = true;
    e.lo = b->Min();
    e.hi = b->Max();
  }
}

std::optional<Bounds> RenderEngine::VisibleBounds(const WorldEntry& e) const {
  switch (e.kind) {
    case Kind::Sprite: {
      return static_cast<SpriteRenderer*>(e.component)->ShownBounds();
    }
    case Kind::Tiled: {
      auto* t = static_cast<TiledSpriteRenderer*>(e.component);
      if (t->sprite.empty()) return std::nullopt;
      return t->GetBounds();
    }
    case Kind::Line: {
      auto* l = static_cast<LineRenderer*>(e.component);
      if (l->points.size() < 2) return std::nullopt;
      return l->GetBounds();
    }
    case Kind::Other:
      break;
  }
  return std::nullopt;
}

void RenderEngine::SendVisibilityNotices() {
  // The views once per frame, not once per renderer (each is a world position); the test is
  // Camera::Sees's own.
  std::vector<Rect> views;
  for (const Camera* c : Camera::AllActive()) views.push_back(c->ViewRect());
  auto same = [](const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  const bool viewsMoved =
      !std::equal(views.begin(), views.end(), views_.begin(), views_.end(), same);
  views_ = views;
  auto seen = [&](Vec2 lo, Vec2 hi) {
    return std::any_of(views.begin(), views.end(),
                       [&](const Rect& view) { return Overlaps(view, lo, hi); });
  };

  // When many and a good part of the renderers changed, finding each one costs more than
  // working out every one again.
  const size_t changed = scene_->LookChangedCount();
  if (changed > 64 && changed * 4 > world_.size()) {
    scene_->TakeLookChanged([](GameObject&) {});
    for (size_t i = 0; i < world_.size(); ++i) MarkStale(i);
  } else {
    scene_->TakeLookChanged([this](GameObject& o) { MarkLookChanged(o); });
  }
  for (size_t i : stale_) Refresh(world_[i]);
  for (size_t i : polled_) Refresh(world_[i]);

  // A renderer that is switched off or whose object went inactive is simply forgotten: the
  // notice is for leaving the view, not for being hidden.
  std::vector<Ref<GameObject>> left;
  auto check = [&](WorldEntry& e) {
    if (!e.component) return;
    bool seenNow = e.shown && seen(e.lo, e.hi);
    if (e.active && e.seen && !seenNow) left.emplace_back(e.component->Object());
    e.seen = seenNow;
  };
  // Entries that did not change keep their answer, so the whole list may always be looked at;
  // when much changed that is cheaper than putting the changed ones in order.
  if (viewsMoved || (stale_.size() + polled_.size()) * 8 > world_.size()) {
    for (WorldEntry& e : world_) check(e);
  } else {
    // Under still views only what changed can have left them, and it is looked at in the
    // order of the list, as the notices go out.
    visit_.assign(stale_.begin(), stale_.end());
    visit_.insert(visit_.end(), polled_.begin(), polled_.end());
    std::sort(visit_.begin(), visit_.end());
    visit_.erase(std::unique(visit_.begin(), visit_.end()), visit_.end());
    for (size_t i : visit_) check(world_[i]);
  }
  stale_.clear();

  // Handlers may destroy, deactivate or add things: only weak references cross the calls.
  for (const Ref<GameObject>& ref : left) {
    GameObject* o = ref.Get();
    if (!o) continue;
    std::vector<Ref<Component>> receivers;
    for (Component* c : o->GetComponents<Component>()) receivers.emplace_back(c);
    for (const Ref<Component>& c : receivers)
      if (c) c->OnBecameInvisible();
  }
}

void RenderEngine::DrawWorld() {
  order_.clear();
  for (size_t i = 0; i < world_.size(); ++i) {
    const WorldEntry& e = world_[i];
    if (e.component && e.component->IsActiveAndEnabled())
      order_.emplace_back(e.drawable->SortingOrder(), i);
  }
  // Indices follow the order components joined, so sorting the pairs keeps ties in that order.
  std::sort(order_.begin(), order_.end());
  for (const auto& [sortingOrder, i] : order_)
    if (world_[i].component) world_[i].drawable->DrawWorld(*renderer_);
  drawn_ += int(order_.size());
}

void RenderEngine::DrawInterface() {
  if (interface_.empty()) return;
  std::vector<InterfaceDrawable*> plain, overlays;
  std::vector<GameObject*> stack;
  std::vector<GameObject*> roots = scene_->Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components()) {
      auto found = interface_.find(c.get());
      if (found == interface_.end() || !c->IsActiveAndEnabled()) continue;
      (found->second->IsOverlay() ? overlays : plain).push_back(found->second);
    }
    const auto& children = o->transform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(&(*it)->gameObject());
  }
  for (InterfaceDrawable* d : plain) d->DrawInterface(*renderer_);
  for (InterfaceDrawable* d : overlays) d->DrawInterface(*renderer_);
  drawn_ += int(plain.size() + overlays.size());
}

double RenderEngine::FrameSeconds() {
  auto now = std::chrono::steady_clock::now();
  double seconds = lastFrame_ ? std::chrono::duration<double>(now - *lastFrame_).count() : 0;
  lastFrame_ = now;
  return seconds;
}

void RenderEngine::Render() {
  if (!scene_) return;
  Compact();
  SendVisibilityNotices();
  overlay_.SyncRecording();
  if (!renderer_) return;
  drawn_ = 0;
  Camera* main = Camera::Main();
  renderer_->BeginFrame(main ? main->backgroundColor : Color::Black());
  if (main) renderer_->SetCamera(main->Center(), main->orthographicSize);
  DrawWorld();
  DrawInterface();
  // The clock only feeds the overlay's figures, never the game.
  if (overlay_.Visible()) overlay_.Draw(*renderer_, *scene_, FrameSeconds(), drawn_);
  renderer_->EndFrame();
}

}  // namespace fen
