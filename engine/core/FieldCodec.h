// How a field's value is read from a scene file, written to the state dump and copied into a
// template copy. Plain values, enums (by name), vectors of values, weak references to objects
// and components (by object path) and assets (by path) are covered here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/core/Assets.h"
#include "engine/core/Handle.h"

namespace fen {

class GameObject;
class Component;

// Maps originals to their copies while a template or object is copied. Copied trees are
// small, so a flat list beats a hash map here.
class CloneMap {
 public:
  void Add(const Handled* original, Handled* copy) { pairs_.emplace_back(original, copy); }
  Handled* Find(const Handled* original) const {
    for (const auto& [o, c] : pairs_)
      if (o == original) return c;
    return nullptr;
  }

 private:
  std::vector<std::pair<const Handled*, Handled*>> pairs_;
};

// What a field reader needs from the loader: reference fix-ups and asset loading.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Calls `bind` with the object at `path` once every object of the file exists; `bind`
  // returns false when the object does not fit (for example lacks the component).
  virtual void DeferRef(std::string path, std::string expected,
                        std::function<bool(GameObject*)> bind) = 0;
  const std::string& File() const { return file_; }

 protected:
  std::string file_;
};

// Layer names from the current engine's layer table (engine/core/LayerTable.h).
struct LayerNames {
  static int ToLayer(std::string_view name);  // -1 when unknown
  static std::string ToName(int layer);
};

// A set of layers, written in scene files as a list of layer names (or a raw number).
struct LayerMask {
  uint32_t value = 0;
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value >> layer) & 1u;
  }
  constexpr bool operator==(const LayerMask&) const = default;
};

// Enums read and write by name: declare the names next to the enum with FEN_ENUM_NAMES.
template <class E>
std::span<const std::string_view> EnumNames();

#define FEN_ENUM_NAMES(E, ...)                                   \
  template <>                                                    \
  inline std::span<const std::string_view> fen::EnumNames<E>() { \
    static constexpr std::string_view names[] = {__VA_ARGS__};   \
    return names;                                                \
  }

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

namespace codec {
bool ReadFloat(float& v, const nlohmann::json& j, std::string& err);
bool ReadVec(float* out, int n, const nlohmann::json& j, std::string& err);
std::string PathOf(const GameObject* o);
GameObject* ObjectOf(Handled* h);
Handled* MapClone(const Handled* original, const CloneMap& map);
}  // namespace codec

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(bool& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    if (!j.is_boolean()) return err = "expected true or false", false;
    v = j.get<bool>();
    return true;
  }
  static nlohmann::json Write(const bool& v) { return v; }
  static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static bool Read(V& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    if (!j.is_number_integer()) return err = "expected an integer", false;
    // Past the int64 range an unsigned value would wrap to a negative one.
    if (j.is_number_unsigned() &&
        j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) {
      if constexpr (std::is_same_v<V, uint64_t>) return v = j.get<uint64_t>(), true;
      return err = "integer out of range", false;
    }
    auto x = j.get<int64_t>();
    if (x < int64_t(std::numeric_limits<V>::min()) || x > int64_t(std::numeric_limits<V>::max()))
      return err = "integer out of range", false;
    v = V(x);
    return true;
  }
  static nlohmann::json Write(const V& v) { return v; }
  static void Copy(V& d, const V& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<float> {
  static bool Read(float& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadFloat(v, j, err);
  }
  static nlohmann::json Write(const float& v) {
    return std::isfinite(v)
               ? nlohmann::json(v)
               : nlohmann::json(std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity"));
  }
  static void Copy(float& d, const float& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(std::string& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    if (!j.is_string()) return err = "expected a string", false;
    v = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v) { return v; }
  static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec2> {
  static bool Read(Vec2& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadVec(&v.x, 2, j, err);
  }
  static nlohmann::json Write(const Vec2& v) {
    return {FieldCodec<float>::Write(v.x), FieldCodec<float>::Write(v.y)};
  }
  static void Copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec3> {
  static bool Read(Vec3& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    if (j.is_array() && j.size() == 2) {
      v.z = 0;
      return codec::ReadVec(&v.x, 2, j, err);
    }
    return codec::ReadVec(&v.x, 3, j, err);
  }
  static nlohmann::json Write(const Vec3& v) {
    return {FieldCodec<float>::Write(v.x), FieldCodec<float>::Write(v.y),
            FieldCodec<float>::Write(v.z)};
  }
  static void Copy(Vec3& d, const Vec3& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Color> {
  static bool Read(Color& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    if (j.is_array() && j.size() == 3) {
      v.a = 1;
      return codec::ReadVec(&v.r, 3, j, err);
    }
    return codec::ReadVec(&v.r, 4, j, err);
  }
  static nlohmann::json Write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
  static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<LayerMask> {
  static bool Read(LayerMask& v, const nlohmann::json& j, LoadContext&, std::string& err);
  static nlohmann::json Write(const LayerMask& v);
  static void Copy(LayerMask& d, const LayerMask& s, const CloneMap&) { d = s; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(E& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    auto names = EnumNames<E>();
    if (j.is_string()) {
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == j.get<std::string>()) return v = E(i), true;
      err = "unknown value \"" + j.get<std::string>() + "\"";
      return false;
    }
    if (j.is_number_integer() && j.get<int64_t>() >= 0 && size_t(j.get<int64_t>()) < names.size())
      return v = E(j.get<int64_t>()), true;
    err = "expected one of the names of the enumeration";
    return false;
  }
  static nlohmann::json Write(const E& v) {
    auto names = EnumNames<E>();
    size_t i = size_t(v);
    return i < names.size() ? nlohmann::json(std::string(names[i])) : nlohmann::json(int(i));
  }
  static void Copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// References to objects and components: an object path in files and the dump.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return err = "expected an object path or null", false;
    Ref<T>* field = &v;
    ctx.DeferRef(j.get<std::string>(), Expected(), [field](GameObject* o) {
      if constexpr (std::is_same_v<T, GameObject>) {
        *field = o;
        return true;
      } else {
        T* c = GetOn(o);
        *field = c;
        return c != nullptr;
      }
    });
    return true;
  }
  static nlohmann::json Write(const Ref<T>& v) {
    T* t = v.Get();
    if (!t) return nullptr;
    return codec::PathOf(codec::ObjectOf(t));
  }
  static void Copy(Ref<T>& d, const Ref<T>& s, const CloneMap& map) {
    T* t = s.Get();
    Handled* mapped = codec::MapClone(t, map);
    d = mapped ? static_cast<T*>(mapped) : t;
  }
  static std::string Expected();
  static T* GetOn(GameObject* o);
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
    if (!j.is_array()) return err = "expected an array", false;
    v.clear();
    v.resize(j.size());  // refs defer by address: size first, never reallocate afterwards
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<V>::Read(v[i], j[i], ctx, err)) {
        err = "[" + std::to_string(i) + "]: " + err;
        return false;
      }
    }
    return true;
  }
  static nlohmann::json Write(const std::vector<V>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& x : v) a.push_back(FieldCodec<V>::Write(x));
    return a;
  }
  static void Copy(std::vector<V>& d, const std::vector<V>& s, const CloneMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<V>::Copy(d[i], s[i], map);
  }
};

// Assets (sprites, clips, templates, controllers...) by path below content/.
template <class A>
struct FieldCodec<std::shared_ptr<const A>> {
  static bool Read(std::shared_ptr<const A>& v, const nlohmann::json& j, LoadContext&,
                   std::string& err) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return err = "expected an asset path or null", false;
    v = Assets::Load<A>(j.get<std::string>(), err);
    return v != nullptr;
  }
  static nlohmann::json Write(const std::shared_ptr<const A>& v) {
    if (!v) return nullptr;
    return Assets::PathOf(v.get());
  }
  static void Copy(std::shared_ptr<const A>& d, const std::shared_ptr<const A>& s,
                   const CloneMap&) {
    d = s;
  }
};

}  // namespace fen
