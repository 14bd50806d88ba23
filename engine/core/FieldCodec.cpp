/*
 * Converts between JSON values and plain C++ values. Each reader checks the kind of JSON first; on
 * a mismatch it returns false with the reason in err and leaves the output untouched. Writers
 * replace whatever out held. A list is read with ArraySize and then Element, and written with
 * MakeArray and then one Append per item.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace fen::codec {

using nlohmann::json;

bool ReadBool(bool& v, const json& j, std::string& err) {
  if (!j.is_boolean()) return err = "expected true or false", false;
  v = j.get<bool>();
  return true;
}

bool ReadInt(int64_t& v, int64_t min, int64_t max, const json& j, std::string& err) {
  if (!j.is_number_integer()) return err = "expected an integer", false;
  // Past the int64 range an unsigned value would wrap to a negative one.
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    return err = "integer out of range", false;
  auto x = j.get<int64_t>();
  // Checked before any narrowing by the caller: with limits 0 and 255, 256 is refused.
  if (x < min || x > max) return err = "integer out of range", false;
  v = x;
  return true;
}

bool ReadString(std::string& v, const json& j, std::string& err) {
  if (!j.is_string()) return err = "expected a string", false;
  v = j.get<std::string>();
  return true;
}

bool ReadPath(std::optional<std::string>& v, const json& j, const char* what, std::string& err) {
  if (j.is_null()) return v.reset(), true;
  if (!j.is_string()) return err = std::string("expected an ") + what + " path or null", false;
  v = j.get<std::string>();
  return true;
}

bool ReadEnum(size_t& v, std::span<const std::string_view> names, const json& j, std::string& err) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) return v = i, true;
    err = "unknown value \"" + s + "\"";
    return false;
  }
  // An unsigned value past the int64 range turns negative in get, so the first test refuses it.
  // With three names, 0 to 2 pass.
  if (j.is_number_integer() && j.get<int64_t>() >= 0 && size_t(j.get<int64_t>()) < names.size())
    return v = size_t(j.get<int64_t>()), true;
  err = "expected one of the names of the enumeration";
  return false;
}

bool ArraySize(size_t& n, const json& j, std::string& err) {
  if (!j.is_array()) return err = "expected an array", false;
  n = j.size();
  return true;
}

// No bounds check: i must be below the size ArraySize gave. The reference points into j.
const json& Element(const json& j, size_t i) {
  return j[i];
}

void WriteBool(json& out, bool v) {
  out = v;
}
void WriteInt(json& out, int64_t v) {
  out = v;
}
void WriteUnsigned(json& out, uint64_t v) {
  out = v;
}
// JSON has no literal for NaN or the infinities, so they go out as strings.
void WriteFloat(json& out, float v) {
  if (std::isfinite(v))
    out = v;
  else
    out = std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
}
void WriteString(json& out, const std::string& v) {
  out = v;
}
void WriteNull(json& out) {
  out = nullptr;
}
void WriteEnum(json& out, std::span<const std::string_view> names, size_t v) {
  if (v < names.size())
    out = std::string(names[v]);
  else
    out = int(v);
}
void WriteFloats(json& out, const float* v, int n) {
  out = json::array();
  for (int i = 0; i < n; ++i) WriteFloat(out.emplace_back(), v[i]);
}
void MakeArray(json& out) {
  out = json::array();
}
// The next Append to the same array may reallocate it, so fill the returned element first.
json& Append(json& out) {
  return out.emplace_back();
}

}  // namespace fen::codec
