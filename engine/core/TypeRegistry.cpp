/*
 * Keeps the table of registered component types and answers questions about it. Registration
 * bodies reach the single registry through Get() and fill in a TypeInfo; later lookups climb from
 * a type to its bases through Base(), which finds each base by its C++ type at the time of the
 * call. The codec helpers read JSON into masks and floats, returning false with a message in `err`
 * when a value does not fit.
 */
#include "engine/core/TypeRegistry.h"

#include <cassert>
#include <cmath>

#include <nlohmann/json.hpp>

namespace fen {

const TypeInfo* TypeInfo::Base() const {
  return baseType ? TypeRegistry::Get().Find(*baseType) : nullptr;
}

// Starts at the most derived type and stops at the first complaint, so a base's check runs only
// when those below it passed.
std::string TypeInfo::Check(const Component& c) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t->validate) {
      std::string why = t->validate(c);
      if (!why.empty()) return why;
    }
  return {};
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

// For C derived from B derived from A the chain is C, B, A; reading it backwards puts A's fields
// first. The result points into the `fields` vectors and is never rebuilt, so all registration
// must be done before the first call.
const std::vector<const FieldInfo*>& TypeInfo::AllFields() const {
  if (allFieldsCached_) return allFields_;
  allFieldsCached_ = true;
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t && chain.size() < 16; t = t->Base()) {
    assert((!t->baseType || t->Base()) && "a base named with Base<B>() is registered too");
    chain.push_back(t);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : (*it)->fields) allFields_.push_back(&f);
  return allFields_;
}

TypeRegistry& TypeRegistry::Get() {
  // Built on first use, so registrations that run as static initialisers in other source files
  // find it ready whatever their order.
  static TypeRegistry r;
  return r;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    // Two classes under one name would share one field list.
    assert(it->second->type == type && "one class per registered name");
    return *it->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  // The maps and TypeBuilder keep plain pointers, which stay valid as `types_` grows because each
  // TypeInfo is its own heap object.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byName_[name] = raw;
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::AddStatic(std::string name, std::function<void(nlohmann::json&)> writeTo) {
  statics_.push_back({std::move(name), std::move(writeTo)});
}

nlohmann::json FieldInfo::write(const Component& c) const {
  nlohmann::json out;
  writeTo(c, out);
  return out;
}

nlohmann::json StaticInfo::write() const {
  nlohmann::json out;
  writeTo(out);
  return out;
}

void TypeRegistry::ResetStatics() const {
  for (const auto& r : resets_) r();
}

// ---- field codec helpers ----

bool FieldCodec<LayerMask>::Read(LayerMask& v, const nlohmann::json& j, LoadContext&,
                                 std::string& err) {
  if (j.is_number_integer()) {
    // Unsigned values count as integers too, so each kind is compared in its own 64-bit type: -1
    // and 4294967296 are refused, 4294967295 sets all 32 bits.
    const bool inRange =
        j.is_number_unsigned()
            ? j.get<uint64_t>() <= std::numeric_limits<uint32_t>::max()
            : j.get<int64_t>() >= 0 && j.get<int64_t>() <= std::numeric_limits<uint32_t>::max();
    if (!inRange) return err = "expected a mask from 0 to 4294967295", false;
    v.value = uint32_t(j.get<int64_t>());
    return true;
  }
  if (!j.is_array()) return err = "expected a list of layer names", false;
  v.value = 0;
  for (const auto& n : j) {
    if (!n.is_string()) return err = "expected a list of layer names", false;
    int layer = LayerNames::ToLayer(n.get<std::string>());
    if (layer < 0) return err = "unknown layer \"" + n.get<std::string>() + "\"", false;
    // Layer n becomes bit n: layers 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing.
    v.value |= 1u << layer;
  }
  return true;
}

void FieldCodec<LayerMask>::WriteTo(const LayerMask& v, nlohmann::json& a) {
  a = nlohmann::json::array();
  for (int i = 0; i < 32; ++i) {
    if (!v.Contains(i)) continue;
    std::string n = LayerNames::ToName(i);
    if (n.empty())
      a.push_back(i);
    else
      a.push_back(n);
  }
}

namespace codec {

bool ReadFloat(float& v, const nlohmann::json& j, std::string& err) {
  if (!j.is_number()) return err = "expected a number", false;
  double d = j.get<double>();
  if (!std::isfinite(d)) return err = "expected a finite number", false;
  // Checked while still a double, since converting a value beyond float's range is undefined
  // behaviour.
  if (std::fabs(d) > std::numeric_limits<float>::max()) return err = "number out of range", false;
  v = float(d);
  return true;
}

bool ReadVec(float* out, int n, const nlohmann::json& j, std::string& err) {
  if (!j.is_array() || int(j.size()) != n)
    return err = "expected an array of " + std::to_string(n) + " numbers", false;
  for (int i = 0; i < n; ++i)
    if (!ReadFloat(out[i], j[i], err)) return false;
  return true;
}

std::string PathOf(const GameObject* o) {
  return o ? o->Path() : std::string();
}

GameObject* ObjectOf(Handled* h) {
  if (auto* o = dynamic_cast<GameObject*>(h)) return o;
  if (auto* c = dynamic_cast<Component*>(h)) return c->Object();
  return nullptr;
}

Handled* MapClone(const Handled* original, const CloneMap& map) {
  return original ? map.Find(original) : nullptr;
}

}  // namespace codec
}  // namespace fen
