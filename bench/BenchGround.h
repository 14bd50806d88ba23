// Uneven ground for the crowd benchmarks: hills of rising and falling slopes with flat stretches
// between, starting at `x0` and 6 units per hill.
#pragma once

#include "engine/components/BoxCollider2D.h"
#include "engine/components/Physics2D.h"
#include "engine/components/PolygonCollider2D.h"
#include "engine/core/Scene.h"

namespace fen::bench {

inline void BuildUnevenGround(Scene& scene, float x0, int hills) {
  int ground = Layers::NameToLayer("Ground");
  for (int i = 0; i < hills; ++i) {
    float x = x0 + i * 6.0f;
    float h = 0.5f + float(i % 3) * 0.4f;
    auto* hill = scene.CreateObject("hill");
    hill->layer = ground;
    auto* p = hill->AddComponent<PolygonCollider2D>();
    p->points = {{x, 0}, {x + 3, 0}, {x + 1.5f, h}};
    p->Refresh();
    auto* flat = scene.CreateObject("flat");
    flat->layer = ground;
    flat->transform().SetPosition({x + 3, -0.5f, 0});
    auto* b = flat->AddComponent<BoxCollider2D>();
    b->size = {6, 1};
    b->Refresh();
  }
}

}  // namespace fen::bench
