// CPU particles drawn as sprites in the world pass. A system plays cycles of `duration`
// seconds (scaled time): each cycle it emits `rateOverTime` particles per second plus its
// bursts, from a cone, circle or box shape. Emitted particles fly at startSpeed, fall with
// gravityModifier and die after startLifetime seconds. Randomness comes from fen::Random only,
// so a run with the same seed puts every particle in the same place; it simulates headless.
//
// Shapes emit along their local +x axis (cone and box) or outward (circle). shapeRotation is
// an Euler rotation in degrees (z, then x, then y) of the shape, seen from the front: z turns
// it in the plane, x = 180 mirrors it top to bottom. A negative startSpeed emits backwards.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/components/Drawable.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen {

enum class ParticleShape { Cone, Circle, Box };
enum class ParticleSpace { Local, World };
// Which sprite of the sheet a particle shows: one picked at random at birth, or each in turn
// over its life.
enum class ParticleSheetMode { Random, OverLifetime };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 30;
};

struct Particle {
  Vec2 position;  // in the simulation space
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
  int sprite = 0;
};

class ParticleSystem final : public Component, public WorldDrawable {
 public:
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;  // world units across
  Color startColor;
  // Multiplies a gravity of 9.81 units/s² pulling down the simulation space.
  float gravityModifier = 0;
  int maxParticles = 1000;
  // Local: particles move with the object. World: once emitted they stay where they are.
  ParticleSpace simulationSpace = ParticleSpace::Local;

  bool emissionEnabled = true;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;  // cone half-angle, degrees
  float shapeRadius = 1;  // cone mouth half-width, circle radius
  Vec2 shapeBoxSize{1, 1};
  Vec3 shapeRotation;

  // Texture sheet: sprite names; none draws plain squares of startColor.
  std::vector<std::string> sprites;
  ParticleSheetMode sheetMode = ParticleSheetMode::Random;
  // Colour at the end of a particle's life, blended from startColor, when enabled.
  bool colorOverLifetime = false;
  Color endColor{1, 1, 1, 0};
  int sortingOrder = 0;

  // Play starts a cycle from the beginning unless already emitting. Stop ends emission; the
  // living particles live out. Clear removes the particles, not the play state.
  void Play();
  void Stop();
  void Clear();
  // From Play until Stop, or, without looping, until the cycle ended and the last particle died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  float PlaybackTime() const { return time_; }
  // Emits `count` particles now, whatever the emission settings (not past maxParticles).
  void Emit(int count);

  // Replaces sheet entry `index`; the sheet grows to hold it.
  void SetSprite(int index, const std::string& name);
  int SpriteCount() const { return int(sprites.size()); }

  // Advances by `dt` seconds; Update calls it with the frame's scaled time.
  void Simulate(float dt);
  // Where a particle is in the world.
  Vec2 WorldPosition(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  const std::string* SpriteOf(const Particle& p) const;  // null: a plain square

  void OnEnable() override;
  void Update() override;
  int SortingOrder() const override { return sortingOrder; }
  void DrawWorld(Renderer& renderer) override;

 private:
  struct Emitter;
  Emitter MakeEmitter() const;
  void EmitOne(const Emitter& emitter);
  void Age(float dt);
  void RunEmission(float dt);
  float CycleLength() const;

  std::vector<Particle> particles_;
  float time_ = 0;       // into the current cycle
  float emitCarry_ = 0;  // the fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

// Scene files write a burst as {"time": 0.5, "count": 30}.
template <>
struct FieldCodec<ParticleBurst> {
  static bool Read(ParticleBurst& v, const nlohmann::json& j, LoadContext& ctx, std::string& err);
  static void WriteTo(const ParticleBurst& v, nlohmann::json& out);
  FEN_CODEC_WRITE(ParticleBurst)
  static void Copy(ParticleBurst& d, const ParticleBurst& s, const CloneMap&) { d = s; }
};

}  // namespace fen

FEN_ENUM_NAMES(fen::ParticleShape, "Cone", "Circle", "Box")
FEN_ENUM_NAMES(fen::ParticleSpace, "Local", "World")
FEN_ENUM_NAMES(fen::ParticleSheetMode, "Random", "OverLifetime")
