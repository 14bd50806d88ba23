// Reading and writing small value types (the camera's focus box, a probe's contact flags, the
// mover's collision record) as JSON objects of named members, so scene files can set them and
// the state dump shows them. List the members in declaration order: the dump keeps it.
#pragma once

#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace fen::game {

template <class S>
struct RecordMember {
  const char* name;
  std::function<bool(S&, const nlohmann::json&, LoadContext&, std::string&)> read;
  std::function<nlohmann::json(const S&)> write;
};

template <class S, class V>
RecordMember<S> Member(const char* name, V S::*member) {
  return {name,
          [member](S& s, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
            return FieldCodec<V>::Read(s.*member, j, ctx, err);
          },
          [member](const S& s) { return FieldCodec<V>::Write(s.*member); }};
}

// Members not named in `j` keep their values; an unknown name is refused.
template <class S>
bool ReadRecord(S& v, const nlohmann::json& j, LoadContext& ctx, std::string& err,
                std::span<const RecordMember<S>> members) {
  if (!j.is_object()) return err = "expected an object", false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const RecordMember<S>* found = nullptr;
    for (const RecordMember<S>& m : members)
      if (it.key() == m.name) found = &m;
    if (!found) return err = "unknown member \"" + it.key() + "\"", false;
    if (!found->read(v, it.value(), ctx, err)) {
      err = it.key() + ": " + err;
      return false;
    }
  }
  return true;
}

template <class S>
nlohmann::json WriteRecord(const S& v, std::span<const RecordMember<S>> members) {
  nlohmann::json out = nlohmann::json::object();
  for (const RecordMember<S>& m : members) out[m.name] = m.write(v);
  return out;
}

}  // namespace fen::game
