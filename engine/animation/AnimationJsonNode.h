// A place in a parsed animation file: its value and its JSON pointer, so that every refusal
// can name the exact spot ("/states/2/transitions/0/to").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace fen {

// Thrown by AnimationJsonNode while a loader walks a document; the loader catches it and logs
// it once. It never leaves the module.
struct AnimationFormatError {
  std::string path;
  std::string message;
};

class AnimationJsonNode {
 public:
  AnimationJsonNode(const nlohmann::json& value, std::string path);

  const std::string& Path() const { return path; }
  const nlohmann::json& Value() const { return *value; }
  [[noreturn]] void Fail(const std::string& message) const;

  // Requires an object whose keys are all in `allowed`, so a misspelt key is caught.
  void ExpectObject(std::initializer_list<std::string_view> allowed) const;
  bool Has(std::string_view key) const;
  AnimationJsonNode Member(std::string_view key) const;                    // refused when missing
  std::vector<AnimationJsonNode> Elements() const;                         // requires an array
  std::vector<std::pair<std::string, AnimationJsonNode>> Members() const;  // requires an object

  std::string Name() const;  // a non-empty string
  float Number() const;
  int Integer() const;
  bool Bool() const;

  // The same readers for optional members, with the value used when the key is absent.
  float NumberOr(std::string_view key, float fallback) const;
  bool BoolOr(std::string_view key, bool fallback) const;

 private:
  static std::string EscapeKey(std::string_view key);

  const nlohmann::json* value;
  std::string path;
};

}  // namespace fen
