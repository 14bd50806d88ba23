/*
 * Turns the JSON text that describes sprite art into a SheetMeta, and cuts a grid into frames.
 * ParseSheet and ParseAtlas both send the text through ParseObject, then check the document's
 * values with a Reader and fill in the sheet. Text that gives no JSON object yields nullopt, while
 * a bad value inside a sound file is logged with its place and costs only that setting, frame or
 * grid. A grid is kept as counts alone; its rectangles come from GridFrames, once the size of the
 * art is known.
 */
#include "engine/gfx/SpriteMetadata.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"

namespace fen {
namespace {

using Json = nlohmann::json;

// Checks single JSON values and logs what is wrong with them under the file's name. A false return
// means the error is already logged, so callers add no message of their own.
class Reader {
 public:
  // Keeps a reference, not a copy: the string must outlive the Reader.
  explicit Reader(const std::string& file) : file_(file) {}

  void Fail(const std::string& place, const std::string& what) const {
    Log::Error(file_ + ": " + place + ": " + what);
  }

  // The type test comes first because get<double>() throws on a value that is not a number. `out`
  // is written only on success, so a default already in it survives a bad value.
  bool Number(const Json& v, const std::string& place, float& out) const {
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      Fail(place, "expected a number");
      return false;
    }
    // Converting a double beyond float's range is undefined, so 1e39 is refused here, before the
    // cast.
    if (std::fabs(v.get<double>()) > std::numeric_limits<float>::max()) {
      Fail(place, "number out of range");
      return false;
    }
    out = float(v.get<double>());
    return true;
  }

  bool Positive(const Json& v, const std::string& place, float& out) const {
    float n = 0;
    if (!Number(v, place, n)) return false;
    // Tested after the conversion to float: 1e-60 is above 0 as a double but becomes 0 as a float,
    // and is refused.
    if (n <= 0) {
      Fail(place, "must be greater than 0");
      return false;
    }
    out = n;
    return true;
  }

  // A whole number written as 4.0 is refused too, as JSON for Modern C++ holds it as floating
  // point. An unsigned value too big for long long turns negative in the conversion, so the lower
  // bound catches it.
  bool Count(const Json& v, const std::string& place, int& out) const {
    if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > 100000) {
      Fail(place, "expected a whole number from 1 to 100000");
      return false;
    }
    out = v.get<int>();
    return true;
  }

  // `out` must have room for `count` floats. A failure partway leaves the earlier ones written, so
  // callers read into a local array and copy it only on success.
  bool Numbers(const Json& v, const std::string& place, size_t count, float* out) const {
    if (!v.is_array() || v.size() != count) {
      Fail(place, count == 2 ? "expected [x, y]" : "expected [x, y, width, height]");
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      if (!Number(v[i], place + "[" + std::to_string(i) + "]", out[i])) return false;
    }
    return true;
  }

  bool Pivot(const Json& v, const std::string& place, Vec2& out) const {
    float xy[2];
    if (!Numbers(v, place, 2, xy)) return false;
    out = {xy[0], xy[1]};
    return true;
  }

  // Only the size is checked here. The position may be negative or lie outside the art, whose size
  // is not known at this point.
  bool FrameRect(const Json& v, const std::string& place, Rect& out) const {
    float r[4];
    if (!Numbers(v, place, 4, r)) return false;
    if (r[2] <= 0 || r[3] <= 0) {
      Fail(place, "width and height must be greater than 0");
      return false;
    }
    out = {r[0], r[1], r[2], r[3]};
    return true;
  }

  bool Text(const Json& v, const std::string& place, std::string& out) const {
    if (!v.is_string() || v.get<std::string>().empty()) {
      Fail(place, "expected a non-empty string");
      return false;
    }
    out = v.get<std::string>();
    return true;
  }

 private:
  const std::string& file_;
};

std::optional<Json> ParseObject(std::string_view text, const std::string& file) {
  // Size and nesting are checked on the raw text, so an oversized or very deep file is turned away
  // before the parser builds anything from it.
  if (text.size() > SpriteMetadata::kMaxFileBytes) {
    Log::Error(file + ": larger than " + std::to_string(SpriteMetadata::kMaxFileBytes) + " bytes");
    return std::nullopt;
  }
  if (FindTooDeep(text, kMaxJsonNesting) != std::string_view::npos) {
    Log::Error(file + ": nesting deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return std::nullopt;
  }
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    Log::Error(file + ": not valid JSON: " + e.what());  // the message carries the byte offset
    return std::nullopt;
  } catch (const Json::exception& e) {
    Log::Error(file + ": not valid JSON: " + e.what());  // a number too large for a double
    return std::nullopt;
  }
  if (!doc.is_object()) {
    Log::Error(file + ": expected a JSON object at the top");
    return std::nullopt;
  }
  return doc;
}

// Reads the keys a frame or atlas entry may carry. False when the entry must be skipped.
bool ReadFrameFields(const Reader& in, const Json& entry, const std::string& place, bool atlas,
                     FrameMeta& frame) {
  if (!entry.is_object()) {
    in.Fail(place, "expected an object");
    return false;
  }
  // The reader call stands left of `&& ok` so that it runs even after an earlier key has failed,
  // and one load reports all the bad values of the entry.
  bool ok = true;
  for (const auto& [key, value] : entry.items()) {
    std::string at = place + "." + key;
    if (key == "rect") {
      Rect r;
      ok = in.FrameRect(value, at, r) && ok;
      // Set even when the read failed; that is harmless because the false result makes the caller
      // discard the frame.
      frame.rect = r;
    } else if (key == "pivot") {
      Vec2 p;
      ok = in.Pivot(value, at, p) && ok;
      frame.pivot = p;
    } else if (key == "name" && !atlas) {
      ok = in.Text(value, at, frame.name) && ok;
    } else if (key == "image" && atlas) {
      ok = in.Text(value, at, frame.image) && ok;
    } else if (key == "pixelsPerUnit") {
      float ppu = 0;
      ok = in.Positive(value, at, ppu) && ok;
      frame.pixelsPerUnit = ppu;
    } else {
      // Logged, but `ok` stays as it is: a misspelt extra key does not cost the frame. "name" in
      // an atlas and "image" in a sheet end up here as well.
      in.Fail(at, "unknown key");
    }
  }
  return ok;
}

void ReadFrames(const Reader& in, const Json& list, SheetMeta& sheet) {
  if (!list.is_array()) {
    in.Fail("frames", "expected an array");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    FrameMeta frame;
    frame.place = "frames[" + std::to_string(i) + "]";
    // The default name is the position in the list, counting skipped entries: if frames[1] is bad,
    // its neighbours are still "0" and "2". A "name" key replaces it.
    frame.name = std::to_string(i);
    if (!ReadFrameFields(in, list[i], frame.place, false, frame)) continue;
    if (!frame.rect) {
      in.Fail(frame.place, "a frame needs a rect");
      continue;
    }
    sheet.frames.push_back(std::move(frame));
  }
}

void ReadGrid(const Reader& in, const Json& grid, SheetMeta& sheet) {
  if (!grid.is_object()) {
    in.Fail("grid", "expected an object");
    return;
  }
  // Zero means not given, since Count accepts nothing below 1. The sheet is written only at the
  // end, so a faulty grid leaves it untouched.
  int columns = 0, rows = 0, count = 0;
  bool ok = true;
  for (const auto& [key, value] : grid.items()) {
    if (key == "columns") {
      ok = in.Count(value, "grid.columns", columns) && ok;
    } else if (key == "rows") {
      ok = in.Count(value, "grid.rows", rows) && ok;
    } else if (key == "count") {
      ok = in.Count(value, "grid.count", count) && ok;
    } else {
      in.Fail("grid." + key, "unknown key");
    }
  }
  if (!ok) return;
  if (columns == 0 || rows == 0) {
    in.Fail("grid", "needs columns and rows");
    return;
  }
  // In 64 bits: 100000 x 100000 overflows an int, and billions of frames exhaust memory.
  if (int64_t(columns) * rows > SpriteMetadata::kMaxGridFrames) {
    in.Fail("grid", std::to_string(columns) + " x " + std::to_string(rows) +
                        " cells is more than " + std::to_string(SpriteMetadata::kMaxGridFrames) +
                        " frames");
    return;
  }
  sheet.gridColumns = columns;
  sheet.gridRows = rows;
  // A count that is absent or too large means every cell: for 4 x 3, a count of 10 gives 10, while
  // none or 20 gives 12.
  sheet.gridCount = count > 0 && count < columns * rows ? count : columns * rows;
}

// Keys shared by both kinds of file; false when `key` is not one of them.
bool ReadCommonKey(const Reader& in, const std::string& key, const Json& value, SheetMeta& sheet) {
  // A bad value still counts as a known key, so the caller does not report it a second time as
  // unknown. The sheet then keeps the value it had.
  if (key == "pixelsPerUnit") {
    in.Positive(value, key, sheet.pixelsPerUnit);
  } else if (key == "pivot") {
    in.Pivot(value, key, sheet.pivot);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<SheetMeta> SpriteMetadata::ParseSheet(std::string_view text,
                                                    const std::string& file) {
  std::optional<Json> doc = ParseObject(text, file);
  if (!doc) return std::nullopt;
  Reader in(file);
  SheetMeta sheet;
  for (const auto& [key, value] : doc->items()) {
    if (ReadCommonKey(in, key, value, sheet)) continue;
    if (key == "frames")
      ReadFrames(in, value, sheet);
    else if (key == "grid")
      ReadGrid(in, value, sheet);
    else
      in.Fail(key, "unknown key");
  }
  // Decided after the loop, so the order of the keys does not matter. A frames list whose entries
  // were all skipped is empty, and the grid then stays in use.
  if (!sheet.frames.empty() && sheet.gridColumns > 0) {
    in.Fail("grid", "use either frames or grid, not both; the grid is ignored");
    sheet.gridColumns = sheet.gridRows = sheet.gridCount = 0;
  }
  return sheet;
}

std::optional<SheetMeta> SpriteMetadata::ParseAtlas(std::string_view text,
                                                    const std::string& file) {
  std::optional<Json> doc = ParseObject(text, file);
  if (!doc) return std::nullopt;
  Reader in(file);
  SheetMeta sheet;
  // Points into `doc` and is read after the loop, when the file's own image is known for entries
  // that name none.
  const Json* sprites = nullptr;
  for (const auto& [key, value] : doc->items()) {
    if (ReadCommonKey(in, key, value, sheet)) continue;
    if (key == "image")
      in.Text(value, key, sheet.image);
    else if (key == "sprites")
      sprites = &value;
    else
      in.Fail(key, "unknown key");
  }
  // Still returns the sheet, with no frames but with the shared settings read so far.
  if (!sprites || !sprites->is_object()) {
    in.Fail("sprites", "expected an object of named sprites");
    return sheet;
  }
  for (const auto& [name, entry] : sprites->items()) {
    FrameMeta frame;
    frame.name = name;
    frame.place = "sprites." + name;
    // Unlike a sheet's frame, an atlas entry may leave out its rect; frame.rect then stays unset.
    if (!ReadFrameFields(in, entry, frame.place, true, frame)) continue;
    if (frame.image.empty()) frame.image = sheet.image;
    if (frame.image.empty()) {
      in.Fail(frame.place, "no image: give one here or at the top of the file");
      continue;
    }
    sheet.frames.push_back(std::move(frame));
  }
  return sheet;
}

// Requires cells at least one unit wide and high: art 64 wide takes 64 columns but not 65. The
// frame limit is tested again, in 64 bits, for a sheet that did not come through ReadGrid.
bool SpriteMetadata::GridFits(const SheetMeta& sheet, Vec2 artSize) {
  return int64_t(sheet.gridColumns) * sheet.gridRows <= kMaxGridFrames &&
         float(sheet.gridColumns) <= artSize.x && float(sheet.gridRows) <= artSize.y;
}

// Returns an empty list, without logging, when there is no grid or it does not fit; the first test
// also keeps the divisions below from dividing by zero.
std::vector<FrameMeta> SpriteMetadata::GridFrames(const SheetMeta& sheet, Vec2 artSize) {
  std::vector<FrameMeta> frames;
  if (sheet.gridColumns <= 0 || sheet.gridRows <= 0) return frames;
  if (!GridFits(sheet, artSize)) return frames;
  float w = artSize.x / float(sheet.gridColumns);
  float h = artSize.y / float(sheet.gridRows);
  for (int i = 0; i < sheet.gridCount; ++i) {
    FrameMeta frame;
    frame.name = std::to_string(i);
    frame.place = "grid cell " + frame.name;
    // Cells run left to right, then down. With 4 columns and 3 rows on 128 x 96 art, cell 6 is in
    // column 2 of row 1, so its rect starts at 64, 32. Sizes are not rounded, so uneven divisions
    // give fractional edges.
    frame.rect = Rect{float(i % sheet.gridColumns) * w, float(i / sheet.gridColumns) * h, w, h};
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace fen
