/*
 * Converts a Replay to and from JSON, and moves input events between the running game and the
 * replay's per-frame map. Load checks each field it uses before storing it and gives up on the
 * first bad one, so a caller never receives a half-read replay. Record fills the map frame by
 * frame for Save; QueueFrame reads it back during playback. Both must be given the same frame
 * numbering for events to land where they were recorded.
 */
#include "engine/app/Replay.h"

#include <cstdint>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/JsonFile.h"

namespace fen {
namespace {
using nlohmann::json;

// These strings are the file format. KindFrom must accept exactly the same ones, or saved replays
// stop loading.
const char* KindName(InputEvent::Kind k) {
  switch (k) {
    case InputEvent::Kind::KeyDown:
      return "keyDown";
    case InputEvent::Kind::KeyUp:
      return "keyUp";
    case InputEvent::Kind::ButtonDown:
      return "buttonDown";
    case InputEvent::Kind::ButtonUp:
      return "buttonUp";
    case InputEvent::Kind::Touch:
      return "touch";
    case InputEvent::Kind::PadDown:
      return "padDown";
  }
  return "keyDown";
}

std::optional<InputEvent::Kind> KindFrom(const std::string& s) {
  if (s == "keyDown") return InputEvent::Kind::KeyDown;
  if (s == "keyUp") return InputEvent::Kind::KeyUp;
  if (s == "buttonDown") return InputEvent::Kind::ButtonDown;
  if (s == "buttonUp") return InputEvent::Kind::ButtonUp;
  if (s == "touch") return InputEvent::Kind::Touch;
  if (s == "padDown") return InputEvent::Kind::PadDown;
  return std::nullopt;
}
}  // namespace

// Absent keys keep the defaults of Replay: seed 1, no scene, 0 frames, no events. Keys it does not
// know are ignored.
std::optional<Replay> Replay::Load(const std::string& path) {
  std::string error;
  auto doc = ReadJsonFile(path, error);
  // `where` is the place inside the document, as in "run.json: /events/3/key: expected a key
  // name". It is empty when the whole file is at fault.
  auto fail = [&](const std::string& where, const std::string& what) -> std::optional<Replay> {
    Log::Error(path + ": " + where + (where.empty() ? "" : ": ") + what);
    return std::nullopt;
  };
  if (!doc) return fail("", error);
  if (!doc->is_object()) return fail("", "expected a replay object");
  Replay r;
  const json& d = *doc;
  if (d.contains("seed")) {
    // The JSON parser stores non-negative whole numbers as unsigned, so -1 and 1.0 are both
    // refused here.
    if (!d["seed"].is_number_unsigned()) return fail("/seed", "expected a non-negative integer");
    r.seed = d["seed"].get<uint64_t>();
  }
  if (d.contains("scene")) {
    if (!d["scene"].is_string()) return fail("/scene", "expected a scene name");
    r.scene = d["scene"].get<std::string>();
  }
  if (d.contains("sceneFile")) {
    if (!d["sceneFile"].is_string()) return fail("/sceneFile", "expected a path");
    r.sceneFile = d["sceneFile"].get<std::string>();
  }
  if (d.contains("frames")) {
    if (!d["frames"].is_number_unsigned()) return fail("/frames", "expected a frame count");
    r.frames = d["frames"].get<uint64_t>();
    if (r.frames > kMaxFrames)
      return fail("/frames", "expected at most " + std::to_string(kMaxFrames) + " frames");
  }
  if (d.contains("settings")) {
    const json& st = d["settings"];
    if (!st.is_object()) return fail("/settings", "expected an object of stored values");
    for (const auto& [key, value] : st.items()) {
      // Unsigned is tested first because is_number_integer is true for it as well, and a huge
      // value read as int64_t could wrap into range. 3000000000 fails the first comparison, -5
      // passes the second, and 1.5 matches neither.
      bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t(INT32_MAX)
                  : value.is_number_integer()
                      ? value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX
                      : false;
      if (!fits) return fail("/settings/" + key, "expected a 32-bit integer");
      r.settings[key] = int(value.get<int64_t>());
    }
  }
  if (d.contains("events")) {
    const json& ev = d["events"];
    if (!ev.is_array()) return fail("/events", "expected an array");
    for (size_t i = 0; i < ev.size(); ++i) {
      std::string where = "/events/" + std::to_string(i);
      const json& e = ev[i];
      // The order matters: `contains` must come before `[]`, which on a const object requires the
      // key to exist.
      if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_unsigned() ||
          e["frame"].get<uint64_t>() > kMaxFrames)
        return fail(where + "/frame", "expected a frame number");
      if (!e.contains("type") || !e["type"].is_string() || !KindFrom(e["type"].get<std::string>()))
        return fail(where + "/type",
                    "expected keyDown, keyUp, buttonDown, buttonUp, touch or padDown");
      // KindFrom can be dereferenced because the check above has already rejected unknown types.
      // The branches below then read the one extra field each kind needs; a touch has none.
      InputEvent ie{*KindFrom(e["type"].get<std::string>()), Key::None, {}};
      if (ie.kind == InputEvent::Kind::Touch) {
      } else if (ie.kind == InputEvent::Kind::PadDown) {
        if (!e.contains("button") || !e["button"].is_string() ||
            !PadButtonFromName(e["button"].get<std::string>()))
          return fail(where + "/button", "expected a gamepad button name");
        ie.pad = *PadButtonFromName(e["button"].get<std::string>());
      } else if (ie.kind == InputEvent::Kind::KeyDown || ie.kind == InputEvent::Kind::KeyUp) {
        if (!e.contains("key") || !e["key"].is_string() ||
            !KeyFromName(e["key"].get<std::string>()))
          return fail(where + "/key", "expected a key name");
        ie.key = *KeyFromName(e["key"].get<std::string>());
      } else {
        if (!e.contains("path") || !e["path"].is_string())
          return fail(where + "/path", "expected a button's object path");
        ie.path = e["path"].get<std::string>();
      }
      // Events may appear in any frame order in the file, since the map groups them. Those sharing
      // a frame keep their file order, which is the order QueueFrame replays them in.
      r.events[e["frame"].get<uint64_t>()].push_back(std::move(ie));
    }
  }
  return r;
}

bool Replay::Save(const std::string& path) const {
  json d;
  d["version"] = 1;
  d["seed"] = seed;
  // Empty fields are left out, and Load turns a missing one back into an empty string.
  if (!scene.empty()) d["scene"] = scene;
  if (!sceneFile.empty()) d["sceneFile"] = sceneFile;
  d["frames"] = frames;
  if (!settings.empty()) d["settings"] = settings;
  json ev = json::array();
  for (const auto& [frame, list] : events)
    for (const auto& e : list) {
      // The map iterates by ascending frame, so events are written in time order. The extra field
      // must match what Load demands for that kind: key, button or path, and nothing for a touch.
      json j{{"frame", frame}, {"type", KindName(e.kind)}};
      if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp)
        j["key"] = std::string(KeyName(e.key));
      else if (e.kind == InputEvent::Kind::PadDown)
        j["button"] = std::string(PadButtonName(e.pad));
      else if (e.kind != InputEvent::Kind::Touch)
        j["path"] = e.path;
      ev.push_back(std::move(j));
    }
  d["events"] = std::move(ev);
  std::ofstream out(path);
  out << d.dump(1, ' ', false, json::error_handler_t::replace) << "\n";
  if (!out) {
    Log::Error(path + ": cannot write the replay");
    return false;
  }
  return true;
}

// Frames without events get no map entry but still raise `frames`, so idle time at the end is
// played back. With input only on frame 10 and a last call for frame 600, `frames` is 600. A
// second call with events for the same frame replaces the first list.
void Replay::Record(uint64_t frame, const std::vector<InputEvent>& frameEvents) {
  if (!frameEvents.empty()) events[frame] = frameEvents;
  if (frame > frames) frames = frame;
}

void Replay::QueueFrame(uint64_t frame) const {
  // Most lookups may find nothing, as idle frames have no entry; `find` leaves the map unchanged
  // where `[]` would insert one.
  auto it = events.find(frame);
  if (it == events.end()) return;
  for (const auto& e : it->second) Input::QueueEvent(e);
}

}  // namespace fen
