/*
 * Builds a clip in one pass over its JSON node, checking values as they are read and failing on
 * the node at fault. Frames and frame rate are read first, because the clip length derived from
 * them bounds the event times. A failure throws, so a clip is returned only once its frames, rate
 * and events have passed.
 */
#include "engine/animation/AnimationClipReader.h"

#include <algorithm>
#include <cstdio>

namespace fen {
namespace {
// %g drops trailing zeros, so half a second reads as 0.5 and not 0.500000.
std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
  return text;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClipReader::Read(const AnimationJsonNode& node) {
  node.ExpectObject({"name", "frames", "fps", "loop", "events"});
  auto clip = std::make_shared<AnimationClip>();
  clip->name = node.Member("name").Name();
  clip->frames = ReadFrames(node.Member("frames"));
  clip->fps = node.Member("fps").Number();
  // Must hold before Length() divides by it below: 6 frames at 12 fps make 0.5 s.
  if (!(clip->fps > 0)) node.Member("fps").Fail("must be above 0");
  clip->loop = node.BoolOr("loop", true);
  if (node.Has("events")) {
    for (const AnimationJsonNode& e : node.Member("events").Elements())
      clip->events.push_back(ReadEvent(e, clip->Length()));
  }
  // A stable sort keeps events that share a time in the order the file lists them.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  return clip;
}

std::vector<std::string> AnimationClipReader::ReadFrames(const AnimationJsonNode& node) {
  std::vector<std::string> frames;
  for (const AnimationJsonNode& f : node.Elements()) frames.push_back(f.Name());
  if (frames.empty()) node.Fail("a clip needs at least one frame");
  return frames;
}

AnimationClip::Event AnimationClipReader::ReadEvent(const AnimationJsonNode& node,
                                                    float clipLength) {
  node.ExpectObject({"time", "function", "string", "float", "int"});
  AnimationClip::Event e;
  e.time = node.Member("time").Number();
  // Both ends are allowed, so an event may sit exactly at the end of the clip.
  if (e.time < 0 || e.time > clipLength)
    node.Member("time").Fail("outside the clip (0 to " + Seconds(clipLength) + " s)");
  e.function = node.Member("function").Name();
  // The presence checks are summed, so two argument keys give 2 and are refused. With none,
  // argKind stays None.
  const int argCount = node.Has("string") + node.Has("float") + node.Has("int");
  if (argCount > 1) node.Fail("an event takes at most one of \"string\", \"float\", \"int\"");
  if (node.Has("string")) {
    const AnimationJsonNode arg = node.Member("string");
    if (!arg.Value().is_string()) arg.Fail("expected a string");
    e.argKind = AnimationClip::ArgKind::String;
    e.stringArg = arg.Value().get<std::string>();
  } else if (node.Has("float")) {
    e.argKind = AnimationClip::ArgKind::Float;
    e.floatArg = node.Member("float").Number();
  } else if (node.Has("int")) {
    e.argKind = AnimationClip::ArgKind::Int;
    e.intArg = node.Member("int").Integer();
  }
  return e;
}

}  // namespace fen
