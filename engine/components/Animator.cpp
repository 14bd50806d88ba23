/*
 * Runs an animation controller for a scene object and registers the asset loaders for controllers,
 * override sets and single clips. Ready builds the runtime on first need, so setters work before
 * Awake once a controller is set. Update advances the runtime, calls the operations named by the
 * events it fired, and then reports a changed sprite to the scene. Play and SetOverride report a
 * change at once instead of waiting for the next Update.
 */
#include "engine/components/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace fen {

// Empty on purpose: a reference to this symbol makes the linker take this file from a static
// library, and with it the registrations below.
void LinkAnimator() {}
namespace {
// The lambda runs during static initialisation; the bool only gives it something to initialise.
const bool kLoaders = [] {
  Assets::RegisterLoader<AnimatorController>(
      [](const std::string& path, std::string& error) -> std::shared_ptr<const AnimatorController> {
        std::shared_ptr<const AnimatorController> c =
            AnimatorController::Load(Assets::Resolve(path));
        if (!c) error = "not a valid animation controller (see the line above)";
        return c;
      });
  Assets::RegisterLoader<AnimatorOverride>(
      [](const std::string& path, std::string& error) -> std::shared_ptr<const AnimatorOverride> {
        std::shared_ptr<const AnimatorOverride> o = AnimatorOverride::Load(Assets::Resolve(path));
        if (!o) error = "not a valid override set (see the line above)";
        return o;
      });
  // One clip of a controller or an override set, as "anim/file.anim.json#ClipName": the clips a
  // component swaps into slots at run time.
  Assets::RegisterLoader<AnimationClip>(
      [](const std::string& path, std::string& error) -> std::shared_ptr<const AnimationClip> {
        size_t hash = path.rfind('#');
        // Refuses both a path without '#' and one with nothing after it.
        if (hash == std::string::npos || hash + 1 == path.size()) {
          error = "expected a clip as file#clip";
          return nullptr;
        }
        std::string file = path.substr(0, hash), name = path.substr(hash + 1);
        std::shared_ptr<const AnimationClip> clip;
        // The suffix alone picks the asset type; any other file is loaded as a controller.
        if (file.ends_with(".override.json")) {
          auto set = Assets::Load<AnimatorOverride>(file, error);
          if (set) clip = set->Find(name);
        } else {
          auto controller = Assets::Load<AnimatorController>(file, error);
          if (!controller) return nullptr;
          int index = controller->FindClip(name);
          if (index >= 0) clip = controller->Clips()[index];
        }
        // An error already set by the load is more exact, so it is kept.
        if (!clip && error.empty()) error = "no clip named \"" + name + "\" in " + file;
        return clip;
      });
  return true;
}();
// CurrentSprite returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoSprite;
}  // namespace

FEN_REGISTER(Animator) {
  t.Field("controller", &Animator::controller);
  t.Field("overrideController", &Animator::overrideController);
  t.Field("speed", &Animator::speed);
}

// Returns whether a runtime exists, building it from the current fields if it can. Once built it
// is kept, so assigning another controller to the field later does not rebuild it here.
bool Animator::Ready() {
  if (runtime_) return true;
  if (!controller) return false;
  runtime_.emplace(controller);
  if (overrideController) runtime_->SetOverride(overrideController);
  runtime_->SetSpeed(speed);
  NoteShownSprite();
  return true;
}

void Animator::NoteShownSprite() {
  const std::string& now = CurrentSprite();
  // Reports only real changes, since this is called on every Update whether or not the frame moved
  // on.
  if (now == shownSprite_) return;
  shownSprite_ = now;
  if (GameObject* o = Object())
    if (Scene* s = o->GetScene()) s->NoteLookChanged(o);
}

void Animator::Awake() {
  Ready();
}

void Animator::Update() {
  if (!Ready()) return;
  fired_.clear();
  runtime_->Update(Time::DeltaTime(), fired_);
  // Events call operations by name on every component of this object.
  for (size_t i = 0; i < fired_.size(); ++i) {
    const std::string& op = fired_[i].Function();
    bool any = false;
    for (auto& c : Object()->Components()) {
      // Tested just before each call, so a component disabled by an earlier handler of the same
      // event is passed over.
      if (!c->Type() || !c->IsActiveAndEnabled()) continue;
      if (const OperationInfo* info = c->Type()->FindOperation(op)) {
        info->call(*c);
        any = true;
      }
    }
    // An event without a receiver is only logged; the remaining events still run.
    if (!any) Log::Error("animation event " + op + " has no receiver on " + Object()->Path());
    if (!runtime_) break;
  }
  NoteShownSprite();
}

void Animator::SetFloat(std::string_view n, float v) {
  if (Ready()) runtime_->SetFloat(n, v);
}
void Animator::SetBool(std::string_view n, bool v) {
  if (Ready()) runtime_->SetBool(n, v);
}
void Animator::SetInteger(std::string_view n, int v) {
  if (Ready()) runtime_->SetInt(n, v);
}
void Animator::SetTrigger(std::string_view n) {
  if (Ready()) runtime_->SetTrigger(n);
}
void Animator::ResetTrigger(std::string_view n) {
  if (Ready()) runtime_->ResetTrigger(n);
}
// The getters are const and do not build the runtime, so before it exists they return 0, false or
// an empty string.
float Animator::GetFloat(std::string_view n) const {
  return runtime_ ? runtime_->GetFloat(n) : 0;
}
bool Animator::GetBool(std::string_view n) const {
  return runtime_ && runtime_->GetBool(n);
}
void Animator::Play(std::string_view state, float t) {
  if (!Ready()) return;
  runtime_->Play(state, t);
  NoteShownSprite();
}
void Animator::SetOverride(std::shared_ptr<const AnimatorOverride> set) {
  // Stored before Ready, so the set survives when there is no controller yet and is picked up when
  // the runtime is built.
  overrideController = set;
  if (!Ready()) return;
  runtime_->SetOverride(std::move(set));
  NoteShownSprite();
}
void Animator::SetSpeed(float s) {
  // Kept in the field as well, because Ready reads it when it builds the runtime later.
  speed = s;
  if (Ready()) runtime_->SetSpeed(s);
}
bool Animator::IsInState(std::string_view state) const {
  return runtime_ && runtime_->IsInState(state);
}
std::string Animator::CurrentState() const {
  return runtime_ ? runtime_->CurrentStateName() : "";
}
const std::string& Animator::CurrentSprite() const {
  return runtime_ ? runtime_->CurrentSprite() : kNoSprite;
}

}  // namespace fen
