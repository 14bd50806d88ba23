// The pickups' small level (managers, checkpoints at x = 0 and 10, a hero, flat ground whose top
// is y = 0 from x = -30 to 50) with the game playing, and walking enemies built from a few
// lines of scene JSON. An enemy's box is 0.8 x 0.8, so standing on the ground it sits at
// y = 0.4.
#pragma once

#include <string>

#include "game/enemies/walkers/EnemyAI.h"
#include "game/player/Controller2D.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {

inline std::string WalkerFixture(const std::string& name) {
  return "../tests/fixtures/enemies/walkers/" + name;
}

// An enemy for the fixture level, described in a chain: AnEnemy().Kind("BirdAI").At(20, 3).
struct EnemySetup {
  std::string name = "Enemy";
  std::string type = "EnemyAI";
  float x = 20;
  float y = 0.4f;
  std::string fields;    // the enemy's own fields, JSON members without braces
  std::string extra;     // more components, each with a leading comma
  std::string children;  // child objects, JSON members without brackets

  EnemySetup& Named(std::string n) { return name = std::move(n), *this; }
  EnemySetup& Kind(std::string t) { return type = std::move(t), *this; }
  EnemySetup& At(float px, float py = 0.4f) { return x = px, y = py, *this; }
  EnemySetup& Fields(std::string f) { return fields = std::move(f), *this; }
  EnemySetup& Extra(std::string e) { return extra = std::move(e), *this; }
  EnemySetup& Children(std::string c) { return children = std::move(c), *this; }
};
inline EnemySetup AnEnemy() {
  return {};
}

inline std::string WalkerJson(const EnemySetup& s) {
  std::string o = R"({"name": ")" + s.name + R"(", "layer": "Enemies", "position": [)" +
                  std::to_string(s.x) + ", " + std::to_string(s.y) + R"(], "components": [
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.8, 0.8]}},
    {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
    {"type": "Controller2D", "fields": {"collisionMask": ["Ground"]}},
    {"type": ")" + s.type +
                  R"(", "fields": {)" + s.fields + "}}" + s.extra + "]";
  if (!s.children.empty()) o += R"(, "children": [)" + s.children + "]";
  return o + "}";
}

// A block of level geometry on "Ground", by its centre and size.
inline std::string GroundJson(const char* name, float x, float y, float w, float h) {
  return std::string(R"({"name": ")") + name + R"(", "layer": "Ground", "position": [)" +
         std::to_string(x) + ", " + std::to_string(y) +
         R"(], "components": [{"type": "BoxCollider2D", "fields": {"size": [)" + std::to_string(w) +
         ", " + std::to_string(h) + "]}}]}";
}

class WalkerTest : public PickupTest {
 protected:
  // The level with `objects` (a JSON array), the hero parked far left out of every enemy's
  // way, the game playing with the countdown held.
  void LoadWalkers(const std::string& objects, const std::string& scene = "World 1-1",
                   int buildIndex = 1) {
    LoadLevel(objects, scene, buildIndex);
    Gm().StartGame();
    Gm().timerStop = true;
    Hero().transform().SetPosition({-25, 0.5f, 0});
    Hero().Health = 100000;
    engine.Frame();
  }
  void LoadOne(const EnemySetup& setup, const std::string& more = "") {
    LoadWalkers("[" + WalkerJson(setup) + more + "]");
  }

  template <class T = EnemyAI>
  T& Enemy(const char* name = "Enemy") {
    GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<T>();
  }
  static Vec3 At(const Component& c) { return c.transform().Position(); }
  static float ScaleX(const Component& c) { return c.transform().LocalScale().x; }
  bool CollidersOn(const Component& c) {
    return c.Object()->GetComponent<BoxCollider2D>()->Enabled();
  }
  // A hit by a thing of the level that is not a block.
  void Hit(EnemyAI& e, float damage = 1, Vec2 force = {0, 0}) {
    e.TakeDamage(damage, force, Find("Striker"));
  }
  static std::string Striker() { return R"(, {"name": "Striker", "position": [18, 1]})"; }
};

}  // namespace fen::game::testing
