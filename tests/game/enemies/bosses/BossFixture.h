// The pickups' small level with a boss in it: each boss stands on the ground at (x, 0) with
// its bar, built from a few lines of scene JSON the way a level would place it.
#pragma once

#include <string>

#include "engine/components/Rigidbody2D.h"
#include "game/enemies/bosses/BOSS_1.h"
#include "game/enemies/bosses/BOSS_2.h"
#include "game/enemies/bosses/BOSS_3.h"
#include "game/enemies/bosses/HealthBarEnemy.h"
#include "game/kit/ActorKit.h"
#include "tests/game/pickups/PickupFixture.h"

namespace fen::game::testing {

inline std::string BossFixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/enemies/bosses/" + name;
}

class BossTest : public PickupTest {
 public:
  // A boss object named `name` at `position`: a solid box, a trigger area of `area` across,
  // a kinematic body, the animation controller, its component with `fields`, its bar, a
  // strike point `Center` at `center` and any `children` given.
  static std::string Boss(const std::string& name, const std::string& type,
                          const std::string& controller, const std::string& fields,
                          const std::string& position = "[5, 0]", float area = 1.2f,
                          const std::string& center = "[0, 1]", const std::string& children = "") {
    std::string a = std::to_string(area);
    return R"({"name": ")" + name + R"(", "layer": "Enemies", "position": )" + position +
           R"(, "components": [
      {"type": "BoxCollider2D", "fields": {"size": [1, 1.8], "offset": [0, 0.9]}},
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)" +
           a + ", " + a + R"(], "offset": [0, 0.9]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "Animator", "fields": {"controller": ")" +
           controller + R"("}},
      {"type": ")" +
           type + R"(", "fields": {"HealthBar": "/)" + name + R"(/Bar")" +
           (fields.empty() ? "" : ", " + fields) + R"(}}],
     "children": [
      {"name": "Bar", "position": [-1, 2.4], "components": [
        {"type": "HealthBarEnemy", "fields": {"forceGroundSprite": "/)" +
           name + R"(/Bar/Fill"}}],
       "children": [{"name": "Fill"}]},
      {"name": "Center", "position": )" +
           center + "}" + (children.empty() ? "" : ", " + children) + "]}";
  }

  static std::string Brute(const std::string& fields = "", const std::string& position = "[5, 0]",
                           float area = 1.2f, const std::string& center = "[0, 1]") {
    return Boss("Brute", "BOSS_1", "anim/brute.anim.json",
                R"("playerLayer": ["Player"], "centerPoint": "/Brute/Center")" +
                    (fields.empty() ? "" : ", " + fields),
                position, area, center);
  }
  static std::string Thrower(const std::string& fields = "") {
    return Boss("Thrower", "BOSS_2", "anim/thrower.anim.json",
                R"("attackPoint": "/Thrower/Center", "Stone": ")" +
                    std::string("../tests/fixtures/enemies/bosses/Stone.json") + "\"" +
                    (fields.empty() ? "" : ", " + fields));
  }
  // The flyer with its perches: children "Perch 0".. at the given local positions.
  static std::string Flyer(
      const std::string& fields = "",
      const std::string& perches = R"([{"name": "Perch 0", "position": [0, 0]}])",
      int perchCount = 1, const std::string& position = "[5, 4]") {
    std::string list;
    for (int i = 0; i < perchCount; ++i)
      list += std::string(i ? ", " : "") + "\"/Perches/Perch " + std::to_string(i) + "\"";
    return R"({"name": "Perches", "position": [0, 0], "children": )" + perches + "}, " +
           Boss("Flyer", "BOSS_3", "anim/flyer.anim.json",
                R"("PointBackUps": [)" + list + "]" + (fields.empty() ? "" : ", " + fields),
                position);
  }

 protected:
  void Play(GameObject* boss) { ASSERT_TRUE(boss->SendMessage("Play")); }
  void StartPlaying() { Gm().State = GameState::Playing; }
  float FillScale(const char* boss) {
    return Find(("/" + std::string(boss) + "/Bar/Fill").c_str())->transform().LocalScale().x;
  }
};

}  // namespace fen::game::testing
