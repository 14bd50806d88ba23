// Level geometry built in code for the mover's tests: boxes, slopes and one-way platforms on
// the "Ground" layer, and a 1 x 1 mover that collides with that layer only.
#pragma once

#include <cmath>
#include <vector>

#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PolygonCollider2D.h"
#include "game/player/Controller2D.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {

class MoverTest : public GameTest {
 protected:
  // The scene name decides the vertical mode, so every test runs in a named scene.
  void Scene(const char* name = "World 1-1", int buildIndex = 1) {
    Load("empty.json", name, buildIndex);
  }
  GameObject* Block(const char* name, Vec2 center, Vec2 size, const char* tag = "Untagged") {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->tag = tag;
    o->layer = Layers::NameToLayer("Ground");
    o->transform().SetPosition(center);
    o->AddComponent<BoxCollider2D>()->size = size;
    o->GetComponent<BoxCollider2D>()->Refresh();
    return o;
  }
  GameObject* Polygon(const char* name, std::vector<Vec2> points) {
    GameObject* o = engine.GetScene().CreateObject(name);
    o->layer = Layers::NameToLayer("Ground");
    auto* p = o->AddComponent<PolygonCollider2D>();
    p->points = std::move(points);
    p->Refresh();
    return o;
  }
  // A slope rising to the right from (x0, 0) at `degrees`, `run` wide.
  GameObject* RisingSlope(float x0, float run, float degrees) {
    float h = run * std::tan(degrees * kDeg2Rad);
    return Polygon("rising", {{x0, 0}, {x0 + run, 0}, {x0 + run, h}});
  }
  // A slope falling to the right down to (x1, 0) at `degrees`, `run` wide.
  GameObject* FallingSlope(float x1, float run, float degrees) {
    float h = run * std::tan(degrees * kDeg2Rad);
    return Polygon("falling", {{x1 - run, 0}, {x1, 0}, {x1 - run, h}});
  }
  // The mover's box is 1 x 1; `bottom` is where its lower edge sits.
  Controller2D* Mover(float x, float bottom) {
    GameObject* o = engine.GetScene().CreateObject("Mover");
    o->SetActive(false);
    o->layer = Layers::NameToLayer("Player");
    o->transform().SetPosition({x, bottom + 0.5f, 0});
    o->AddComponent<BoxCollider2D>();
    auto* c = o->AddComponent<Controller2D>();
    c->collisionMask = Layers::GetMask({"Ground"});
    o->SetActive(true);
    engine.Frame();  // start: ray spacing
    return c;
  }
  static float Bottom(const Controller2D* c) { return c->transform().Position().y - 0.5f; }
  static float Right(const Controller2D* c) { return c->transform().Position().x + 0.5f; }
  static float Left(const Controller2D* c) { return c->transform().Position().x - 0.5f; }
};

}  // namespace fen::game::testing
