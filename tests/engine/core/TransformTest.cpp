// The world pose of nested transforms: mirrored and rotated parents, world to local and back,
// and setting world values under a mirrored parent. The hero turns by negating its x scale, so
// everything it carries lives under a mirrored parent.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace fen {
namespace {

// A local pose. The defaults leave everything in place, so a test names just the values that
// matter to it.
struct Link {
  Vec3 position{0, 0, 0};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
};

// Works out a turn without the engine's own maths, so expected points do not depend on the code
// under test. Positive degrees go anticlockwise with y up: (1, 0) turned by 90 gives (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
  float r = degrees * kDeg2Rad;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// Difference of two angles in degrees, in (-180, 180].
float AngleGap(float a, float b) {
  // fmod keeps the sign of a - b and lands strictly between -360 and 360, so one correction is
  // enough. For 170 and -170 the remainder is 340, which becomes -20; exactly -180 becomes 180.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A macro rather than a function, so a failure is reported at the caller's line with the caller's
// expression. Both arguments are evaluated once, into a_ and b_.
#define EXPECT_VEC_NEAR(a, b)             \
  do {                                    \
    Vec3 a_ = (a), b_ = (b);              \
    EXPECT_NEAR(a_.x, b_.x, 1e-4f) << #a; \
    EXPECT_NEAR(a_.y, b_.y, 1e-4f) << #a; \
    EXPECT_NEAR(a_.z, b_.z, 1e-4f) << #a; \
  } while (0)

class TransformTest : public ::testing::Test {
 protected:
  // The parent is attached first, and the local values are then written in full, so the link's
  // numbers are relative to that parent whatever attaching did to them. The name comes from the
  // object count, which keeps names distinct while a test only adds objects.
  Transform& Make(const Link& l, Transform* parent = nullptr) {
    GameObject* o = scene.CreateObject("o" + std::to_string(scene.Objects().size()));
    Transform& t = o->transform();
    if (parent) t.SetParent(parent, false);
    t.SetLocalPosition(l.position);
    t.SetLocalRotation(l.rotation);
    t.SetLocalScale(l.scale);
    return t;
  }
  // The chain below `root`, one object per link; returns them top down.
  std::vector<Transform*> Chain(Transform& root, const std::vector<Link>& links) {
    std::vector<Transform*> out;
    Transform* parent = &root;
    // The assignment inside push_back makes each new object the parent of the next, giving one
    // line of descent and not a row of siblings.
    for (const Link& l : links) out.push_back(parent = &Make(l, parent));
    return out;
  }

  // Must stay above scene: members are initialised in declaration order, and the reference is
  // taken from the engine.
  Engine engine;
  Scene& scene = engine.GetScene();
};

TEST_F(TransformTest, AChildOfAFlippedParentIsTheMirrorImage) {
  // A 30 degree arm under a hero turned left: its tip is the mirror image of the tip when the
  // hero faces right, and the arm reports the mirrored turn and the flip.
  Transform& hero = Make({.scale = {-1, 1, 1}});
  Transform& arm = Make({.rotation = 30}, &hero);
  Transform& tip = Make({.position = {1, 0}}, &arm);
  // The arm turns (1, 0) by 30 degrees to (0.866, 0.5), and the hero's flip then negates x.
  EXPECT_VEC_NEAR(tip.Position(), Vec3(-0.8660254f, 0.5f));
  EXPECT_NEAR(AngleGap(arm.Rotation(), -30), 0, 1e-4f);
  EXPECT_EQ(arm.LossyScale(), Vec3(-1, 1, 1));
  // A point on the arm's y axis turns to (-0.5, 0.866) before the flip, so it ends on the positive
  // side.
  EXPECT_VEC_NEAR(arm.TransformPoint({0, 1}), Vec3(0.5f, 0.8660254f));
}

TEST_F(TransformTest, FlippingTheRootMirrorsEveryDescendant) {
  // Above any turned link, x and y scales are equal in size, so none of these chains shears. The
  // chain with a 3 to 1 stretch has no turn for it to skew.
  const std::vector<std::vector<Link>> chains = {
      {{.position = {1, 0}, .rotation = 30}, {.position = {2, 0.5f}}},
      {{.position = {0.5f, 1}, .rotation = 45, .scale = {2, 2, 1}},
       {.position = {1, -1}, .rotation = -20},
       {.position = {0.3f, 0.2f}, .rotation = 90}},
      {{.rotation = 10, .scale = {-1, 1, 1}}, {.position = {1, 1}, .rotation = 25}},
      {{.position = {1, 2, 3}, .rotation = 170, .scale = {1, -1, 2}},
       {.position = {-1, 0.5f, 1}, .rotation = 200, .scale = {0.5f, 0.5f, 1}}},
      {{.position = {2, 0}, .scale = {3, 1, 1}}, {.position = {1, 1}}},  // non-uniform, no turn
  };
  for (size_t i = 0; i < chains.size(); ++i) {
    SCOPED_TRACE("chain " + std::to_string(i));
    Transform& facingRight = Make({.position = {4, 1}});
    // Same place as facingRight, differing in the sign of the x scale alone, so any difference
    // below the two roots comes from the flip.
    Transform& facingLeft = Make({.position = {4, 1}, .scale = {-1, 1, 1}});
    std::vector<Transform*> plain = Chain(facingRight, chains[i]);
    std::vector<Transform*> mirrored = Chain(facingLeft, chains[i]);
    for (size_t k = 0; k < plain.size(); ++k) {
      SCOPED_TRACE("depth " + std::to_string(k + 1));
      Vec3 p = plain[k]->Position(), m = mirrored[k]->Position();
      // Both roots stand at x = 4, so the mirror line is there: 4 - (p.x - 4) is 8 - p.x. The
      // first link of the first chain sits at x = 5 on one side and x = 3 on the other.
      EXPECT_VEC_NEAR(m, Vec3(8 - p.x, p.y, p.z));
      Vec3 point = plain[k]->TransformPoint({0.3f, 0.7f, 1});
      EXPECT_VEC_NEAR(mirrored[k]->TransformPoint({0.3f, 0.7f, 1}),
                      Vec3(8 - point.x, point.y, point.z));
      // A reflection reverses the sense of a turn. The gap is compared because equal turns may be
      // reported a full circle apart.
      EXPECT_NEAR(AngleGap(mirrored[k]->Rotation(), -plain[k]->Rotation()), 0, 1e-3f);
      Vec3 ps = plain[k]->LossyScale(), ms = mirrored[k]->LossyScale();
      // The flip shows up in the sign of x. A link with its own x flip reports -1 under the plain
      // root and 1 under the mirrored one, as two flips cancel.
      EXPECT_VEC_NEAR(ms, Vec3(-ps.x, ps.y, ps.z));
    }
  }
}

TEST_F(TransformTest, RotationAndLossyScaleDescribeThePoseTheyCameFrom) {
  // Colliders, sprites and particles place themselves with Position, Rotation and LossyScale
  // (scale first, then turn), so those must reproduce the points of the hierarchy.
  const std::vector<std::vector<Link>> chains = {
      {{.rotation = 30}, {.position = {1, 0}, .rotation = 15}},
      {{.scale = {-1, 1, 1}}, {.position = {1, 0.5f}, .rotation = 30}},
      {{.rotation = 40, .scale = {1, -1, 1}}, {.position = {0, 1}, .rotation = -70}},
      {{.rotation = 90, .scale = {-1, -1, 1}}, {.position = {2, 0}, .rotation = 10}},
      {{.position = {1, 1}, .rotation = 20, .scale = {-2, 2, 1}},
       {.position = {0.5f, 0}, .rotation = 35, .scale = {0.5f, -0.5f, 1}},
       {.position = {1, 1}, .rotation = -60, .scale = {-1, 1, 1}}},
  };
  for (size_t i = 0; i < chains.size(); ++i) {
    SCOPED_TRACE("chain " + std::to_string(i));
    Transform& root = Make({.position = {-3, 2}});
    for (Transform* t : Chain(root, chains[i])) {
      Vec3 s = t->LossyScale();
      for (Vec2 local : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-0.4f, 2.5f}}) {
        // Rebuilds the point from the three reported values in the order scale, turn, move.
        // Swapping scale and turn would give another point wherever one axis is flipped and the
        // turn is not a multiple of 90.
        Vec2 expected = Vec2(t->Position()) + Turn({local.x * s.x, local.y * s.y}, t->Rotation());
        EXPECT_VEC_NEAR(t->TransformPoint(local), Vec3(expected));
      }
      // Right and Up follow the reported turn alone and leave out the sign of the scale. For an
      // arm at -30 with scale x of -1, Right is (0.866, -0.5), while its local (1, 0) lies the
      // opposite way.
      EXPECT_VEC_NEAR(Vec3(t->Right()), Vec3(Turn({1, 0}, t->Rotation())));
      EXPECT_VEC_NEAR(Vec3(t->Up()), Vec3(Turn({0, 1}, t->Rotation())));
    }
  }
}

TEST_F(TransformTest, WorldToLocalUndoesLocalToWorld) {
  // The last chain shears (a non-uniform scale above a turn): points still go back exactly.
  const std::vector<std::vector<Link>> chains = {
      {{.position = {1, 2, 1}, .rotation = 30, .scale = {-1, 1, 2}},
       {.position = {0.5f, -1}, .rotation = -45}},
      {{.rotation = 180, .scale = {-1, -1, 1}}, {.position = {3, 1}, .scale = {1, -1, 1}}},
      {{.position = {2, 0}, .rotation = 25, .scale = {3, 0.5f, 1}},
       {.position = {1, 1}, .rotation = 60, .scale = {-1, 1, 1}}},
  };
  for (size_t i = 0; i < chains.size(); ++i) {
    SCOPED_TRACE("chain " + std::to_string(i));
    Transform& root = Make({});
    for (Transform* t : Chain(root, chains[i]))
      for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, -2, 0.5f}, Vec3{-7, 3, -1}}) {
        // Both orders are checked; no scale here is zero, so the mapping can be undone from either
        // side.
        EXPECT_VEC_NEAR(t->InverseTransformPoint(t->TransformPoint(p)), p);
        EXPECT_VEC_NEAR(t->TransformPoint(t->InverseTransformPoint(p)), p);
      }
  }
}

TEST_F(TransformTest, WorldValuesSetUnderAMirroredParentReadBack) {
  Transform& hero = Make({.position = {2, 1}, .rotation = 20, .scale = {-1, 1, 1}});
  Transform& weapon = Make({.position = {0.5f, 0}}, &hero);
  Transform& muzzle = Make({.position = {1, 0}}, &weapon);

  weapon.SetPosition({5, 3});
  EXPECT_VEC_NEAR(weapon.Position(), Vec3(5, 3));
  // Under a flipped parent the local turn runs backwards: with the hero at 20, a local turn of -55
  // gives 20 + 55 = 75 in the world.
  weapon.SetRotation(75);
  EXPECT_NEAR(AngleGap(weapon.Rotation(), 75), 0, 1e-4f);
  EXPECT_VEC_NEAR(weapon.Position(), Vec3(5, 3));  // turning keeps the place
  // The muzzle follows: one unit along the weapon's x axis, which the flip reverses.
  EXPECT_VEC_NEAR(muzzle.Position(),
                  Vec3(5 - std::cos(75 * kDeg2Rad), 3 - std::sin(75 * kDeg2Rad)));
  // The step is in world axes, so neither the weapon's turn nor the hero's flip bends it: (5, 3)
  // becomes (6, 2).
  weapon.Translate({1, -1});
  EXPECT_VEC_NEAR(weapon.Position(), Vec3(6, 2));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
  struct Case {
    const char* name;
    Link from{}, to{};
  };
  // Parent scales have equal x and y sizes, so a local position, turn and scale exist that
  // reproduce the old pose exactly. An uneven scale over a turn could need a shear, which those
  // three cannot express.
  const Case cases[] = {
      {.name = "onto a flipped parent", .to = {.position = {1, 1}, .scale = {-1, 1, 1}}},
      {.name = "onto a flipped, turned parent",
       .to = {.position = {-2, 3}, .rotation = 50, .scale = {-2, 2, 1}}},
      {.name = "between flipped parents",
       .from = {.rotation = -30, .scale = {1, -1, 1}},
       .to = {.position = {4, 0}, .rotation = 110, .scale = {-1, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& from = Make(c.from);
    Transform& to = Make(c.to);
    Transform& child = Make({.position = {1, 2}, .rotation = 35, .scale = {-1, 1, 1}}, &from);
    Vec3 position = child.Position(), scale = child.LossyScale();
    float rotation = child.Rotation();
    // A point off both axes also catches values that look right one by one but do not combine into
    // the same pose.
    Vec3 corner = child.TransformPoint({0.5f, 0.5f});

    // Without the false that Make passes, the world pose is kept and the local one is recomputed.
    // In the first case the child at (1, 2) needs local position (0, 1) under the flipped parent
    // at (1, 1).
    child.SetParent(&to);
    EXPECT_VEC_NEAR(child.Position(), position);
    EXPECT_NEAR(AngleGap(child.Rotation(), rotation), 0, 1e-3f);
    EXPECT_VEC_NEAR(child.LossyScale(), scale);
    EXPECT_VEC_NEAR(child.TransformPoint({0.5f, 0.5f}), corner);

    // With no parent, local and world values are the same thing, so the recorded world pose must
    // now be readable from the local getters.
    child.SetParent(nullptr);
    EXPECT_VEC_NEAR(child.LocalPosition(), position);
    EXPECT_NEAR(AngleGap(child.LocalRotation(), rotation), 0, 1e-3f);
    EXPECT_VEC_NEAR(child.LocalScale(), scale);
  }
}

TEST_F(TransformTest, AFlatScaleMapsBackToZeroOnThatAxis) {
  Transform& squashed = Make({.position = {1, 1}, .rotation = 30, .scale = {0, 1, 1}});
  // Every local x lands on the same line, so x cannot be recovered and is given as 0 instead of a
  // division by zero. The y axis still works: (2, 1) from the pivot, turned back by 30, gives
  // about -0.134.
  Vec3 local = squashed.InverseTransformPoint({3, 2});
  EXPECT_EQ(local.x, 0);
  EXPECT_TRUE(std::isfinite(local.y));
  Transform& flat = Make({.scale = {2, 0, 1}});
  // Only the flat axis is lost: x is still divided by its scale, 4 / 2 = 2.
  EXPECT_EQ(flat.InverseTransformPoint({4, 5}), Vec3(2, 0, 0));
}

}  // namespace
}  // namespace fen
