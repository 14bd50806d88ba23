// How a field's value is read from a scene file, written to the state dump and copied into a
// template copy. Plain values, enums (by name), vectors of values, weak references to objects
// and components (by object path) and assets (by path) are covered here.
//
// Only the JSON declarations are included: the JSON work of these codecs lives in
// FieldCodec.cpp, so a component file that registers fields does not compile the whole JSON
// library. A codec of its own (a struct written as an object) writes through `Write`, and the
// file that defines it includes <nlohmann/json.hpp>.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

// The JSON side of the codecs below, out of line (see the top of this file).
bool ReadBool(bool& v, const nlohmann::json& j, std::string& err);
bool ReadInt(int64_t& v, int64_t min, int64_t max, const nlohmann::json& j, std::string& err);
bool ReadString(std::string& v, const nlohmann::json& j, std::string& err);
// A path, or nullopt for null; `what` names the kind of path in the error ("object").
bool ReadPath(std::optional<std::string>& v, const nlohmann::json& j, const char* what,
              std::string& err);
bool ReadEnum(size_t& v, std::span<const std::string_view> names, const nlohmann::json& j,
              std::string& err);
bool ArraySize(size_t& n, const nlohmann::json& j, std::string& err);
const nlohmann::json& Element(const nlohmann::json& j, size_t i);
void WriteBool(nlohmann::json& out, bool v);
void WriteInt(nlohmann::json& out, int64_t v);
void WriteUnsigned(nlohmann::json& out, uint64_t v);
void WriteFloat(nlohmann::json& out, float v);
void WriteString(nlohmann::json& out, const std::string& v);
void WriteNull(nlohmann::json& out);
void WriteEnum(nlohmann::json& out, std::span<const std::string_view> names, size_t v);
void WriteFloats(nlohmann::json& out, const float* v, int n);
// Makes `out` an empty array; Append adds a null element to fill in.
void MakeArray(nlohmann::json& out);
nlohmann::json& Append(nlohmann::json& out);
}  // namespace codec

template <class V, class Enable = void>
struct FieldCodec;

// Writes `v` into `out` through its codec: `WriteTo` where the codec has one, else `Write` (a
// codec of its own, whose file includes the whole JSON library).
template <class V>
void WriteValue(const V& v, nlohmann::json& out) {
  if constexpr (requires { FieldCodec<V>::WriteTo(v, out); })
    FieldCodec<V>::WriteTo(v, out);
  else
    out = FieldCodec<V>::Write(v);
}

// A codec with `WriteTo` gets `Write` from this: the value as JSON, for callers that build JSON
// themselves (the state dump, codecs of structs). `J` only defers the need for the complete
// JSON type to the caller.
#define FEN_CODEC_WRITE(V)            \
  template <class J = nlohmann::json> \
  static J Write(const V& v) {        \
    J out;                            \
    WriteTo(v, out);                  \
    return out;                       \
  }

template <>
struct FieldCodec<bool> {
  static bool Read(bool& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadBool(v, j, err);
  }
  static void WriteTo(const bool& v, nlohmann::json& out) { codec::WriteBool(out, v); }
  FEN_CODEC_WRITE(bool)
  static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static bool Read(V& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    int64_t x = 0;
    if (!codec::ReadInt(x, int64_t(std::numeric_limits<V>::min()),
                        int64_t(std::numeric_limits<V>::max()), j, err))
      return false;
    v = V(x);
    return true;
  }
  static void WriteTo(const V& v, nlohmann::json& out) {
    if constexpr (std::is_unsigned_v<V>)
      codec::WriteUnsigned(out, v);
    else
      codec::WriteInt(out, v);
  }
  FEN_CODEC_WRITE(V)
  static void Copy(V& d, const V& s, const CloneMap&) { d = s; }
};

// Non-finite values are written as the strings "NaN", "Infinity" and "-Infinity".
template <>
struct FieldCodec<float> {
  static bool Read(float& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadFloat(v, j, err);
  }
  static void WriteTo(const float& v, nlohmann::json& out) { codec::WriteFloat(out, v); }
  FEN_CODEC_WRITE(float)
  static void Copy(float& d, const float& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(std::string& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadString(v, j, err);
  }
  static void WriteTo(const std::string& v, nlohmann::json& out) { codec::WriteString(out, v); }
  FEN_CODEC_WRITE(std::string)
  static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<Vec2> {
  static bool Read(Vec2& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    return codec::ReadVec(&v.x, 2, j, err);
  }
  static void WriteTo(const Vec2& v, nlohmann::json& out) { codec::WriteFloats(out, &v.x, 2); }
  FEN_CODEC_WRITE(Vec2)
  static void Copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};

// Two numbers read as (x, y, 0).
template <>
struct FieldCodec<Vec3> {
  static bool Read(Vec3& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    size_t n = 0;
    std::string ignored;
    if (codec::ArraySize(n, j, ignored) && n == 2) {
      v.z = 0;
      return codec::ReadVec(&v.x, 2, j, err);
    }
    return codec::ReadVec(&v.x, 3, j, err);
  }
  static void WriteTo(const Vec3& v, nlohmann::json& out) { codec::WriteFloats(out, &v.x, 3); }
  FEN_CODEC_WRITE(Vec3)
  static void Copy(Vec3& d, const Vec3& s, const CloneMap&) { d = s; }
};

// Three numbers read as opaque (r, g, b, 1).
template <>
struct FieldCodec<Color> {
  static bool Read(Color& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    size_t n = 0;
    std::string ignored;
    if (codec::ArraySize(n, j, ignored) && n == 3) {
      v.a = 1;
      return codec::ReadVec(&v.r, 3, j, err);
    }
    return codec::ReadVec(&v.r, 4, j, err);
  }
  static void WriteTo(const Color& v, nlohmann::json& out) { codec::WriteFloats(out, &v.r, 4); }
  FEN_CODEC_WRITE(Color)
  static void Copy(Color& d, const Color& s, const CloneMap&) { d = s; }
};

template <>
struct FieldCodec<LayerMask> {
  static bool Read(LayerMask& v, const nlohmann::json& j, LoadContext&, std::string& err);
  static void WriteTo(const LayerMask& v, nlohmann::json& out);
  FEN_CODEC_WRITE(LayerMask)
  static void Copy(LayerMask& d, const LayerMask& s, const CloneMap&) { d = s; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(E& v, const nlohmann::json& j, LoadContext&, std::string& err) {
    size_t i = 0;
    if (!codec::ReadEnum(i, EnumNames<E>(), j, err)) return false;
    v = E(i);
    return true;
  }
  static void WriteTo(const E& v, nlohmann::json& out) {
    codec::WriteEnum(out, EnumNames<E>(), size_t(v));
  }
  FEN_CODEC_WRITE(E)
  static void Copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// References to objects and components: an object path in files and the dump.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
    std::optional<std::string> path;
    if (!codec::ReadPath(path, j, "object", err)) return false;
    if (!path) return v = nullptr, true;
    Ref<T>* field = &v;
    ctx.DeferRef(std::move(*path), Expected(), [field](GameObject* o) {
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
  static void WriteTo(const Ref<T>& v, nlohmann::json& out) {
    T* t = v.Get();
    if (!t)
      codec::WriteNull(out);
    else
      codec::WriteString(out, codec::PathOf(codec::ObjectOf(t)));
  }
  FEN_CODEC_WRITE(Ref<T>)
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
    size_t n = 0;
    if (!codec::ArraySize(n, j, err)) return false;
    v.clear();
    v.resize(n);  // refs defer by address: size first, never reallocate afterwards
    for (size_t i = 0; i < n; ++i) {
      if (!FieldCodec<V>::Read(v[i], codec::Element(j, i), ctx, err)) {
        err = "[" + std::to_string(i) + "]: " + err;
        return false;
      }
    }
    return true;
  }
  static void WriteTo(const std::vector<V>& v, nlohmann::json& out) {
    codec::MakeArray(out);
    for (const auto& x : v) WriteValue(x, codec::Append(out));
  }
  FEN_CODEC_WRITE(std::vector<V>)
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
    std::optional<std::string> path;
    if (!codec::ReadPath(path, j, "asset", err)) return false;
    if (!path) return v = nullptr, true;
    v = Assets::Load<A>(*path, err);
    return v != nullptr;
  }
  static void WriteTo(const std::shared_ptr<const A>& v, nlohmann::json& out) {
    if (!v)
      codec::WriteNull(out);
    else
      codec::WriteString(out, Assets::PathOf(v.get()));
  }
  FEN_CODEC_WRITE(std::shared_ptr<const A>)
  static void Copy(std::shared_ptr<const A>& d, const std::shared_ptr<const A>& s,
                   const CloneMap&) {
    d = s;
  }
};

}  // namespace fen
