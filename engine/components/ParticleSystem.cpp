/*
 * Emits, moves and draws particles. Update passes the frame's time to Simulate, which ages and
 * moves the existing particles first and only then lets RunEmission add new ones, so a new
 * particle stays at age 0 until the next step. emitting_ tells whether the emission cycle is
 * running; playing_ outlasts it when a non-looping cycle ends, until the last particle is gone.
 * Particle positions are in world or object space as simulationSpace says, so EmitOne and
 * DrawWorld must treat that choice alike.
 */
#include "engine/components/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Renderer.h"

namespace fen {

void LinkParticleSystem() {}

FEN_REGISTER(ParticleSystem) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("gravityModifier", &ParticleSystem::gravityModifier);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("simulationSpace", &ParticleSystem::simulationSpace);
  t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
  t.Field("rateOverTime", &ParticleSystem::rateOverTime);
  t.Field("bursts", &ParticleSystem::bursts);
  t.Field("shape", &ParticleSystem::shape);
  t.Field("shapeAngle", &ParticleSystem::shapeAngle);
  t.Field("shapeRadius", &ParticleSystem::shapeRadius);
  t.Field("shapeBoxSize", &ParticleSystem::shapeBoxSize);
  t.Field("shapeRotation", &ParticleSystem::shapeRotation);
  t.Field("sprites", &ParticleSystem::sprites);
  t.Field("sheetMode", &ParticleSystem::sheetMode);
  t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  t.Field("endColor", &ParticleSystem::endColor);
  t.Field("sortingOrder", &ParticleSystem::sortingOrder);
  t.Op("Play", &ParticleSystem::Play);
  t.Op("Stop", &ParticleSystem::Stop);
  t.Op("Clear", &ParticleSystem::Clear);
}

namespace {

constexpr float kGravity = 9.81f;

// Each turn carries the first axis towards the second: z = 90 takes (1, 0, 0) to (0, 1, 0). The
// order matters, since later turns act on the result of earlier ones.
Vec3 RotateEuler(Vec3 v, Vec3 degrees) {
  auto turn = [](float& a, float& b, float deg) {
    if (deg == 0) return;
    float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    float a2 = a * c - b * s, b2 = a * s + b * c;
    a = a2, b = b2;
  };
  turn(v.x, v.y, degrees.z);  // z first, then x, then y
  turn(v.y, v.z, degrees.x);
  turn(v.z, v.x, degrees.y);
  return v;
}

Vec2 Turn(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// What every particle emitted in one call shares: the shape's axes after its rotation, and
// for world space where the object stands.
struct ParticleSystem::Emitter {
  Vec2 axisX, axisY;
  bool world = false;
  Vec2 origin;
  float rotation = 0;
  Vec2 mirror{1, 1};
};

ParticleSystem::Emitter ParticleSystem::MakeEmitter() const {
  Emitter e;
  // Only x and y are kept, so a tilt out of the plane shortens an axis, and offsets and speeds
  // along it: a shapeRotation of x = 60 leaves axisY at (0, 0.5).
  e.axisX = RotateEuler({1, 0, 0}, shapeRotation);
  e.axisY = RotateEuler({0, 1, 0}, shapeRotation);
  if (simulationSpace == ParticleSpace::World) {
    const Transform& t = Object()->transform();
    Vec3 scale = t.LossyScale();
    e.world = true;
    e.origin = t.Position();
    e.rotation = t.Rotation();
    // Only the sign of the scale counts here: a flipped object flips its emission, but a larger
    // one does not spread or speed it up. Local particles get the full transform when drawn.
    e.mirror = {scale.x < 0 ? -1.0f : 1.0f, scale.y < 0 ? -1.0f : 1.0f};
  }
  return e;
}

float ParticleSystem::CycleLength() const {
  return std::fmax(duration, 0.01f);  // a zero cycle would never end a frame's emission
}

void ParticleSystem::Play() {
  // Playing again mid-cycle does not restart it. Once a one-shot's cycle has ended, Play starts a
  // new one even while old particles remain.
  if (emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
}

void ParticleSystem::Stop() {
  // Particles already out are kept, and Simulate goes on ageing them until they die.
  playing_ = emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  // Particles over the cap are dropped, not postponed: with maxParticles 100 and 95 alive, a count
  // of 8 emits 5.
  count = std::min(count, maxParticles - ParticleCount());
  if (count <= 0) return;
  Emitter emitter = MakeEmitter();
  for (int i = 0; i < count; ++i) EmitOne(emitter);
}

void ParticleSystem::EmitOne(const Emitter& e) {
  Vec2 at, dir;
  switch (shape) {
    case ParticleShape::Cone: {
      // Across the mouth, tilted in proportion: the rays meet behind the mouth.
      float u = Random::Range(-1.0f, 1.0f);
      // The same u sets angle and offset: with shapeAngle 30 and shapeRadius 2, u = 0.5 starts 1
      // unit off the axis and flies at 15 degrees.
      float angle = u * shapeAngle * kDeg2Rad;
      at = {0, u * shapeRadius};
      dir = {std::cos(angle), std::sin(angle)};
      break;
    }
    case ParticleShape::Circle: {
      float angle = Random::Range(0.0f, 360.0f) * kDeg2Rad;
      // Area grows with the square of the distance, so a plain random distance would crowd the
      // centre; a draw of 0.25 lands at half the radius, which encloses a quarter of the disc.
      float distance = std::sqrt(Random::Value()) * shapeRadius;  // even over the disc
      dir = {std::cos(angle), std::sin(angle)};
      at = dir * distance;
      break;
    }
    case ParticleShape::Box:
      at = {Random::Range(-0.5f, 0.5f) * shapeBoxSize.x,
            Random::Range(-0.5f, 0.5f) * shapeBoxSize.y};
      dir = {1, 0};
      break;
  }
  at = e.axisX * at.x + e.axisY * at.y;
  dir = e.axisX * dir.x + e.axisY * dir.y;
  if (e.world) {
    // Mirror before turning: the flip belongs to the object's own axes, and after the turn it
    // would act on the world's.
    at = e.origin + Turn({at.x * e.mirror.x, at.y * e.mirror.y}, e.rotation);
    dir = Turn({dir.x * e.mirror.x, dir.y * e.mirror.y}, e.rotation);
  }
  Particle p;
  p.position = at;
  p.velocity = dir * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  p.color = startColor;
  if (sheetMode == ParticleSheetMode::Random && sprites.size() > 1)
    p.sprite = Random::Range(0, int(sprites.size()));
  particles_.push_back(p);
}

void ParticleSystem::SetSprite(int index, const std::string& name) {
  if (index < 0) {
    Log::Error(Object()->Path() + ": ParticleSystem sprite index " + std::to_string(index) +
               " is out of range");
    return;
  }
  // Any gap is filled with the same name: setting index 3 on a list of one fills entries 1, 2 and
  // 3.
  if (size_t(index) >= sprites.size()) sprites.resize(size_t(index) + 1, name);
  sprites[size_t(index)] = name;
}

void ParticleSystem::Simulate(float dt) {
  // Rejects a NaN dt as well as zero and negative ones.
  if (!(dt > 0)) return;
  Age(dt);
  if (emitting_) RunEmission(dt);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float dt) {
  if (particles_.empty()) return;
  auto dead = std::remove_if(particles_.begin(), particles_.end(), [dt](Particle& p) {
    p.age += dt;
    // Negated so that a NaN lifetime also counts as dead instead of living forever.
    return !(p.age < p.lifetime);
  });
  particles_.erase(dead, particles_.end());
  float fall = -kGravity * gravityModifier * dt;
  for (Particle& p : particles_) {
    // Velocity changes before position, so the step already includes this frame's gravity.
    p.velocity.y += fall;
    p.position += p.velocity * dt;
  }
}

void ParticleSystem::RunEmission(float dt) {
  const float cycle = CycleLength();
  float remaining = dt;
  // The guard bounds the work of an absurd dt over a tiny cycle.
  for (int guard = 0; remaining > 0 && emitting_ && guard < 10000; ++guard) {
    float left = cycle - time_;
    // A step never crosses the cycle's end. With a cycle of 1, time_ at 0.9 and dt 0.3, the first
    // pass covers 0.9 to 1 and the second 0 to 0.2.
    bool wraps = remaining >= left;
    float step = wraps ? left : remaining;
    float from = time_, to = time_ + step;
    // With emission disabled the cycle's clock still advances, so a one-shot still comes to its
    // end.
    if (emissionEnabled) {
      // The fraction carries over, so low rates survive short frames: at 10 per second, steps of
      // 0.06 add 0.6 each; the first emits none, the second reaches 1.2, emits one and keeps 0.2.
      emitCarry_ += std::fmax(rateOverTime, 0.0f) * step;
      int due = int(emitCarry_);
      emitCarry_ -= float(due);
      int burst = 0;
      // The window includes its start but not its end, so a burst at the boundary of two steps
      // fires once, in the later one.
      for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) burst += std::max(b.count, 0);
      Emit(due + burst);
    }
    remaining -= step;
    time_ = wraps ? 0 : to;
    if (wraps && !looping) {
      emitting_ = false;
      time_ = cycle;
    }
  }
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == ParticleSpace::World) return p.position;
  return Object()->transform().TransformPoint(p.position);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime || !(p.lifetime > 0)) return p.color;
  return math::Lerp(p.color, endColor, p.age / p.lifetime);
}

const std::string* ParticleSystem::SpriteOf(const Particle& p) const {
  if (sprites.empty()) return nullptr;
  // The modulo keeps the index valid if the list has shrunk since the particle was emitted.
  size_t n = sprites.size(), index = size_t(p.sprite) % n;
  if (sheetMode == ParticleSheetMode::OverLifetime && p.lifetime > 0)
    index = std::min(n - 1, size_t(std::fmax(0.0f, p.age / p.lifetime) * float(n)));
  return sprites[index].empty() ? nullptr : &sprites[index];
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::DeltaTime());
}

void ParticleSystem::DrawWorld(Renderer& renderer) {
  if (!Enabled() || particles_.empty()) return;
  // Resolve the sheet once per draw, not once per particle.
  std::vector<const Sprite*> sheet(sprites.size(), nullptr);
  for (size_t i = 0; i < sprites.size(); ++i)
    if (!sprites[i].empty()) sheet[i] = renderer.Sprites().Get(sprites[i]);
  const Transform& t = Object()->transform();
  bool local = simulationSpace == ParticleSpace::Local;
  for (const Particle& p : particles_) {
    Vec2 at = local ? Vec2(t.TransformPoint(p.position)) : p.position;
    Color colour = ColorOf(p);
    const std::string* name = SpriteOf(p);
    // SpriteOf returns a pointer into sprites, so the subtraction recovers the index into sheet.
    const Sprite* sprite = name ? sheet[size_t(name - sprites.data())] : nullptr;
    if (!sprite) {
      renderer.DrawRect({at.x - p.size * 0.5f, at.y - p.size * 0.5f, p.size, p.size}, colour);
      continue;
    }
    Vec2 size = sprite->WorldSize();
    float across = std::fmax(size.x, size.y);
    // The longer side becomes p.size and the aspect is kept: a 2 by 1 sprite at size 0.5 is scaled
    // by 0.25 to 0.5 by 0.25.
    if (across > 0) renderer.DrawSprite(sprite, at, 0, {p.size / across, p.size / across}, colour);
  }
}

bool FieldCodec<ParticleBurst>::Read(ParticleBurst& v, const nlohmann::json& j, LoadContext&,
                                     std::string& err) {
  if (!j.is_object()) return err = "expected {\"time\", \"count\"}", false;
  // Keys left out get their defaults, not values from an earlier read.
  v = {};
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time") {
      if (!codec::ReadFloat(v.time, it.value(), err)) return err = "time: " + err, false;
    } else if (it.key() == "count") {
      if (!it.value().is_number_integer() || it.value().get<int64_t>() < 0 ||
          it.value().get<int64_t>() > 1000000)
        return err = "count: expected a whole number of particles", false;
      // The range was checked in 64 bits, so narrowing to int loses nothing.
      v.count = int(it.value().get<int64_t>());
    } else {
      return err = "unknown key \"" + it.key() + "\" in a burst", false;
    }
  }
  return true;
}

void FieldCodec<ParticleBurst>::WriteTo(const ParticleBurst& v, nlohmann::json& out) {
  out = {{"time", FieldCodec<float>::Write(v.time)}, {"count", v.count}};
}

}  // namespace fen
