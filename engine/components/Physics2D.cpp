/*
 * Answers scene queries by passing them to the current PhysicsEngine's world and turning its raw
 * results back into colliders. Each cast or overlap goes through Ready first, so moved transforms
 * reach the world before it is searched, and then maps the owners or shape ids it gets to
 * Collider2D pointers. With no current engine, a query gives an empty result. Layer lookups go to
 * the current LayerTable instead and need no physics engine.
 */
#include "engine/components/Physics2D.h"

#include "engine/components/Collider2D.h"
#include "engine/components/PhysicsEngine.h"
#include "engine/core/LayerTable.h"

namespace fen {
namespace {
// Null when no engine is current, so callers test it before use.
PhysicsEngine* Ready() {
  PhysicsEngine* p = PhysicsEngine::Current();
  if (p) p->SyncMoved();
  return p;
}

// The collider is null when the owner's handle is no longer live; such a result tests false even
// though its point and distance are filled in.
RaycastHit2D Convert(PhysicsEngine& p, const RayHit& h) {
  return {p.ColliderOf(h.owner), h.point, h.normal, h.distance, h.fraction};
}

// Keeps the world's order but drops hits without a live collider: three hits with one owner gone
// give two results.
std::vector<RaycastHit2D> ConvertAll(PhysicsEngine& p, const std::vector<RayHit>& hits) {
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (const RayHit& h : hits)
    if (RaycastHit2D r = Convert(p, h)) out.push_back(r);
  return out;
}

// Reads the ignored collider's shape id at this moment. A rebuilt collider gets a new shape, so a
// filter kept from earlier may no longer exclude it.
QueryFilter Filter(LayerMask mask, const Collider2D* ignore) {
  QueryFilter filter(mask.value);
  return ignore ? filter.Ignoring(ignore->Shape()) : filter;
}

std::vector<Collider2D*> Colliders(PhysicsEngine& p, const std::vector<ShapeId>& shapes) {
  std::vector<Collider2D*> out;
  out.reserve(shapes.size());
  for (ShapeId s : shapes)
    if (Collider2D* c = p.ColliderOf(s)) out.push_back(c);
  return out;
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                const Collider2D* ignore) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  auto hit = p->World().RayCast(origin, direction, distance, Filter(mask, ignore));
  return hit ? Convert(*p, *hit) : RaycastHit2D{};
}

// Keeps the raw `ignore` pointer, which each later Raycast reads again, so that collider must
// outlive the scope.
Physics2D::RaycastScope::RaycastScope(Vec2 lower_, Vec2 upper_, LayerMask mask_,
                                      const Collider2D* ignore_)
    : lower(lower_), upper(upper_), mask(mask_), ignore(ignore_) {
  if (PhysicsEngine* p = Ready()) p->World().ScopeRays(scope, lower, upper, Filter(mask, ignore));
}

RaycastHit2D Physics2D::RaycastScope::Raycast(Vec2 origin, Vec2 direction, float distance) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  // The caster's collider may have been rebuilt since: its shape is read again, as Raycast does.
  QueryFilter filter = Filter(mask, ignore);
  // Gathers again only when the filter differs, which keeps the saving for the usual run of rays
  // from an unchanged caster.
  if (!(filter == scope.Filter())) p->World().ScopeRays(scope, lower, upper, filter);
  auto hit = p->World().RayCast(scope, origin, direction, distance);
  return hit ? Convert(*p, *hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask, const Collider2D* ignore) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  return ConvertAll(*p, p->World().RayCastAll(origin, direction, distance, Filter(mask, ignore)));
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   LayerMask mask, const Collider2D* ignore) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  auto hit = p->World().CircleCast(origin, radius, direction, distance, Filter(mask, ignore));
  return hit ? Convert(*p, *hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance, LayerMask mask,
                                                   const Collider2D* ignore) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  return ConvertAll(
      *p, p->World().CircleCastAll(origin, radius, direction, distance, Filter(mask, ignore)));
}

// Takes the first collider in the world's order; no distances are compared here.
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  // Only the mask filters here, so a caller's own collider can be among the results.
  return Colliders(*p, p->World().OverlapCircle(center, radius, mask.value));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  LayerMask mask) {
  PhysicsEngine* p = Ready();
  if (!p) return {};
  return Colliders(*p, p->World().OverlapBox(center, size, angle, mask.value));
}

// Needs no sync, as gravity does not depend on poses. Without an engine the value is dropped, not
// kept for a later one.
void Physics2D::SetGravity(Vec2 g) {
  if (PhysicsEngine* p = PhysicsEngine::Current()) p->World().SetGravity(g);
}

int Layers::NameToLayer(std::string_view name) {
  return LayerTable::Current().NameToLayer(name);
}
std::string Layers::LayerToName(int layer) {
  return std::string(LayerTable::Current().LayerToName(layer));
}
LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  return {LayerTable::Current().GetMask(names)};
}

}  // namespace fen
