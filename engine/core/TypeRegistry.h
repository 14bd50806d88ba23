// Every component type registers its class name, its fields (in declaration order, with the
// construction defaults) and its named no-argument operations. Scene files, template copies,
// button bindings, messages, animation events and the state dump all go through this table.
//
//   FEN_REGISTER(Coin) {
//     t.Field("pointToAdd", &Coin::pointToAdd);
//     t.Op("Collect", &Coin::Collect);
//   }
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace fen {

struct FieldInfo {
  std::string name;
  // The member's own type: readers that look for values of one kind (sprite names, templates)
  // find them through `address`.
  std::type_index type = typeid(void);
  // Reads a scene-file value into the component; false with `error` set when it does not fit.
  std::function<bool(Component&, const nlohmann::json&, LoadContext&, std::string&)> read;
  // Writes the value as a scene file holds it.
  std::function<void(const Component&, nlohmann::json&)> writeTo;
  // Copies the value for a template copy, remapping references inside the copied tree.
  std::function<void(Component&, const Component&, const CloneMap&)> copy;
  // Where the member lies in a component and how big it is, and whether two components hold
  // equal values (null when the value has no ==): the registry checks read them.
  std::function<const void*(const Component&)> address;
  size_t size = 0;
  std::function<bool(const Component&, const Component&)> same;

  nlohmann::json write(const Component& c) const;  // through `writeTo`
};

struct OperationInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::optional<std::type_index> baseType;  // resolved lazily: registration order is free
  // Checks a component's values after a scene file set them: empty, or what is wrong.
  std::function<std::string(const Component&)> validate;

  const TypeInfo* Base() const;
  std::string Check(const Component& c) const;  // runs `validate` of this type and its bases

  const FieldInfo* FindField(std::string_view n) const;
  const OperationInfo* FindOperation(std::string_view n) const;
  // Own and inherited fields, base class first (worked out once, after registration).
  const std::vector<const FieldInfo*>& AllFields() const;

 private:
  mutable std::vector<const FieldInfo*> allFields_;
  mutable bool allFieldsCached_ = false;
};

struct StaticInfo {
  std::string name;  // "GlobalValue.worldPlaying"
  std::function<void(nlohmann::json&)> writeTo;

  nlohmann::json write() const;  // through `writeTo`
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  TypeInfo& Add(std::string name, std::type_index type);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }
  void AddStatic(std::string name, std::function<void(nlohmann::json&)> writeTo);
  const std::vector<StaticInfo>& Statics() const { return statics_; }
  // Called when the game starts and at every scene change: resets statics to their defaults.
  void AddStaticReset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
  void ResetStatics() const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::vector<StaticInfo> statics_;
  std::vector<std::function<void()>> resets_;
};

// Whether values of V can be compared, looking inside vectors (whose == is unconstrained).
template <class V>
struct HasEquality : std::bool_constant<std::equality_comparable<V>> {};
template <class V>
struct HasEquality<std::vector<V>> : HasEquality<V> {};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
      return FieldCodec<V>::Read(static_cast<T&>(c).*member, j, ctx, err);
    };
    f.writeTo = [member](const Component& c, nlohmann::json& out) {
      WriteValue(static_cast<const T&>(c).*member, out);
    };
    f.copy = [member](Component& dst, const Component& src, const CloneMap& map) {
      FieldCodec<V>::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, map);
    };
    f.address = [member](const Component& c) -> const void* {
      return &(static_cast<const T&>(c).*member);
    };
    f.size = sizeof(V);
    f.type = typeid(V);
    if constexpr (HasEquality<V>::value)
      f.same = [member](const Component& a, const Component& b) {
        return static_cast<const T&>(a).*member == static_cast<const T&>(b).*member;
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class C>
  TypeBuilder& Op(std::string name, void (C::*fn)()) {
    info_.operations.push_back(
        {std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class B>
  TypeBuilder& Base() {
    info_.baseType = std::type_index(typeid(B));
    return *this;
  }
  // A static field shown in the state dump.
  template <class V>
  TypeBuilder& Static(std::string name, V* ptr) {
    TypeRegistry::Get().AddStatic(info_.name + "." + name,
                                  [ptr](nlohmann::json& out) { WriteValue(*ptr, out); });
    return *this;
  }
  // A check of the whole component after loading (for example a collider's shape).
  TypeBuilder& Validate(std::function<std::string(const T&)> check) {
    info_.validate = [check](const Component& c) { return check(static_cast<const T&>(c)); };
    return *this;
  }
  TypeBuilder& StaticReset(std::function<void()> reset) {
    TypeRegistry::Get().AddStaticReset(std::move(reset));
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> RegisterType(std::string name) {
  TypeInfo& info = TypeRegistry::Get().Add(std::move(name), typeid(T));
  if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_unique<T>(); };
  return TypeBuilder<T>(info);
}

}  // namespace fen

#define FEN_REGISTER_CAT2(a, b) a##b
#define FEN_REGISTER_CAT(a, b) FEN_REGISTER_CAT2(a, b)
// Registers component type T under its class name. The body receives `t`, a TypeBuilder<T>.
#define FEN_REGISTER(T)                                                         \
  static void FEN_REGISTER_CAT(FenRegisterBody_, T)(::fen::TypeBuilder<T> & t); \
  static const bool FEN_REGISTER_CAT(fenRegistered_, T) = [] {                  \
    auto b = ::fen::RegisterType<T>(#T);                                        \
    FEN_REGISTER_CAT(FenRegisterBody_, T)(b);                                   \
    return true;                                                                \
  }();                                                                          \
  static void FEN_REGISTER_CAT(FenRegisterBody_, T)([[maybe_unused]] ::fen::TypeBuilder<T> & t)

#include "engine/core/GameObject.h"

template <class T>
std::string fen::FieldCodec<fen::Ref<T>>::Expected() {
  if constexpr (std::is_same_v<T, GameObject>) {
    return "object";
  } else {
    const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(typeid(T)));
    return info ? "object with a " + info->name : "object with the referenced component";
  }
}

template <class T>
T* fen::FieldCodec<fen::Ref<T>>::GetOn(GameObject* o) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return o;
  } else {
    return o ? o->GetComponent<T>() : nullptr;
  }
}
