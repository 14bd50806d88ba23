/*
 * Checks the mappings between window points, drawable pixels, the 1280 x 720 logical interface,
 * the 0 to 1 viewport and the world seen by the camera. SetOutput fixes the letterboxed viewport
 * and SetCamera the part of the world shown in it; each conversion combines the two as needed.
 * Both calls keep the previous state when given unusable values.
 */
#include "engine/gfx/ViewTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fen {
namespace {

void ExpectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

struct LetterboxCase {
  const char* what;
  int pixelW, pixelH, windowW, windowH;
  Rect viewport;  // in pixels
};

TEST(ViewTransform, LetterboxesTheSixteenByNineViewIntoAnyOutput) {
  // The scale is the smaller of the two ratios. In the square window that is 1000 / 1280 =
  // 0.78125, so the view is 720 * 0.78125 = 562.5 high and each bar is (1000 - 562.5) / 2 =
  // 218.75.
  const LetterboxCase cases[] = {
      {"exact fit", 1280, 720, 1280, 720, {0, 0, 1280, 720}},
      {"square window: bars above and below", 1000, 1000, 1000, 1000, {0, 218.75f, 1000, 562.5f}},
      {"wide window: bars left and right", 2000, 720, 2000, 720, {360, 0, 1280, 720}},
      {"high-density screen fills its pixels", 2560, 1440, 1280, 720, {0, 0, 2560, 1440}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ViewTransform view;
    view.SetOutput(c.pixelW, c.pixelH, c.windowW, c.windowH);
    Rect v = view.ViewportPixels();
    EXPECT_NEAR(v.x, c.viewport.x, 1e-3);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-3);
    EXPECT_NEAR(v.w, c.viewport.w, 1e-3);
    EXPECT_NEAR(v.h, c.viewport.h, 1e-3);
  }
}

TEST(ViewTransform, MapsLogicalInterfaceToAThousandPixelSquareWindow) {
  ViewTransform view;
  view.SetOutput(1000, 1000, 1000, 1000);
  ExpectNear(view.LogicalToWindow({0, 0}), {0, 218.75f});
  // The bottom edge is the top bar plus the view's height: 218.75 + 562.5 = 781.25.
  ExpectNear(view.LogicalToWindow({1280, 720}), {1000, 781.25f});
  ExpectNear(view.LogicalToWindow({640, 360}), {500, 500});
  // A click in the top bar lands above the interface, so no widget takes it.
  EXPECT_LT(view.WindowToLogical({500, 100}).y, 0);
  for (Vec2 p : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{123.5f, 700}}) {
    ExpectNear(view.WindowToLogical(view.LogicalToWindow(p)), p);
  }
}

TEST(ViewTransform, WindowPointsOnAHighDensityScreenMapThroughDrawablePixels) {
  ViewTransform view;
  view.SetOutput(2560, 1440, 1280, 720);
  ExpectNear(view.WindowToLogical({640, 360}), {640, 360});
  // Each window unit covers two drawable pixels here, while window and logical units happen to
  // coincide.
  ExpectNear(view.WindowToPixel({640, 360}), {1280, 720});
  ExpectNear(view.WorldToWindow(view.CameraCenter()), {640, 360});
  EXPECT_NEAR(view.PixelsPerLogicalUnit(), 2.0f, 1e-5);
}

TEST(ViewTransform, WorldAndWindowRoundTripThroughTheCamera) {
  ViewTransform view;
  view.SetOutput(1000, 1000, 1000, 1000);
  ASSERT_TRUE(view.SetCamera({3, -2}, 4));
  EXPECT_NEAR(view.CameraHalfWidth(), 4 * 16.0f / 9.0f, 1e-4);
  // World y grows upwards and window y downwards, so the camera's top edge at -2 + 4 = 2 lands on
  // the smaller window y, 218.75.
  ExpectNear(view.WorldToWindow({3, -2}), {500, 500});
  // The visible world's top-right corner is the viewport's top-right pixel.
  ExpectNear(view.WorldToWindow({3 + view.CameraHalfWidth(), 2}), {1000, 218.75f});
  for (Vec2 p : {Vec2{3, -2}, Vec2{-40.25f, 17}, Vec2{1000, -1000}, Vec2{3.001f, -1.999f}}) {
    // The tolerance grows with distance from the origin because floats lose absolute precision
    // there: for (1000, -1000), of length about 1414, it is about 1.4 units.
    ExpectNear(view.WindowToWorld(view.WorldToWindow(p)), p, 1e-3f * std::max(1.0f, p.Length()));
  }
}

TEST(ViewTransform, ViewportCoordinatesRunZeroToOneFromTheBottomLeft) {
  ViewTransform view;
  view.SetOutput(1000, 1000, 1000, 1000);
  view.SetCamera({10, 5}, 2);
  // The rectangle's x and y are its bottom-left corner in the world: with centre y 5 and half
  // height 2 it runs from y = 3 to 7.
  Rect seen = view.VisibleWorld();
  ExpectNear(view.WorldToViewport({10, 5}), {0.5f, 0.5f});
  ExpectNear(view.WorldToViewport({seen.x, seen.y}), {0, 0});
  ExpectNear(view.WorldToViewport({seen.x + seen.w, seen.y + seen.h}), {1, 1});
  ExpectNear(view.ViewportToWorld({0.25f, 0.75f}),
             {seen.x + seen.w * 0.25f, seen.y + seen.h * 0.75f});
  ExpectNear(view.WindowToViewport({0, 781.25f}), {0, 0});
  EXPECT_GT(view.WindowToViewport({500, 10}).y, 1.0f);  // the top bar is outside the view
}

TEST(ViewTransform, RefusesCamerasItCannotDrawThroughAndKeepsThePreviousOne) {
  // NaN needs its own cases because every ordered comparison with it is false, so a plain test for
  // "zero or less" would let it through.
  const struct {
    const char* what;
    Vec2 center;
    float halfHeight;
  } bad[] = {
      {"zero height", {0, 0}, 0},           {"negative height", {0, 0}, -1},
      {"height not a number", {0, 0}, NAN}, {"infinite height", {0, 0}, INFINITY},
      {"centre not a number", {NAN, 0}, 5}, {"infinite centre", {0, -INFINITY}, 5},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    ViewTransform view;
    view.SetCamera({1, 2}, 3);
    EXPECT_FALSE(view.SetCamera(c.center, c.halfHeight));
    // Centre and height are kept or replaced together: a valid centre with a bad height must not
    // move the camera.
    EXPECT_EQ(view.CameraCenter(), (Vec2{1, 2}));
    EXPECT_EQ(view.CameraHalfHeight(), 3);
  }
}

TEST(ViewTransform, AMinimisedWindowKeepsTheLastUsableMapping) {
  ViewTransform view;
  view.SetOutput(1000, 1000, 1000, 1000);
  // A minimised window reports no size, and a scale of zero could not be inverted to map points
  // back.
  view.SetOutput(0, 0, 0, 0);
  EXPECT_EQ(view.PixelWidth(), 1000);
  ExpectNear(view.LogicalToWindow({0, 0}), {0, 218.75f});
}

}  // namespace
}  // namespace fen
