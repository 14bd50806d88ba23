/*
 * Walks a parsed JSON document through small nodes that pair a value with its JSON pointer.
 * Member, Elements and Members step downwards and extend the path, while Name, Number, Integer and
 * Bool read a leaf after checking its type. Refusals go through Fail, which throws, so a caller
 * gets either a checked value or an AnimationFormatError naming the place.
 */
#include "engine/animation/AnimationJsonNode.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace fen {

// Keeps the address of the value, not a copy, so the document must outlive the node.
AnimationJsonNode::AnimationJsonNode(const nlohmann::json& value, std::string path)
    : value(&value), path(std::move(path)) {}

void AnimationJsonNode::Fail(const std::string& message) const {
  throw AnimationFormatError{path.empty() ? "/" : path, message};
}

void AnimationJsonNode::ExpectObject(std::initializer_list<std::string_view> allowed) const {
  if (!value->is_object()) Fail("expected an object");
  for (const auto& [key, member] : value->items()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    // Failing on the member's node puts the unknown key itself at the end of the reported path.
    if (!known) Member(key).Fail("unknown key \"" + key + "\"");
  }
}

bool AnimationJsonNode::Has(std::string_view key) const {
  return value->is_object() && value->contains(key);
}

// A parent that is not an object also ends as "missing", because Has is false for it; the error
// carries the member's path, not the parent's.
AnimationJsonNode AnimationJsonNode::Member(std::string_view key) const {
  const std::string memberPath = path + "/" + EscapeKey(key);
  if (!Has(key)) AnimationJsonNode(*value, memberPath).Fail("missing");
  return AnimationJsonNode(value->find(key).value(), memberPath);
}

std::vector<AnimationJsonNode> AnimationJsonNode::Elements() const {
  if (!value->is_array()) Fail("expected an array");
  std::vector<AnimationJsonNode> out;
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i)
    out.emplace_back((*value)[i], path + "/" + std::to_string(i));
  return out;
}

std::vector<std::pair<std::string, AnimationJsonNode>> AnimationJsonNode::Members() const {
  if (!value->is_object()) Fail("expected an object");
  std::vector<std::pair<std::string, AnimationJsonNode>> out;
  for (const auto& [key, member] : value->items())
    out.emplace_back(key, AnimationJsonNode(member, path + "/" + EscapeKey(key)));
  return out;
}

std::string AnimationJsonNode::Name() const {
  if (!value->is_string()) Fail("expected a string");
  std::string text = value->get<std::string>();
  if (text.empty()) Fail("must not be empty");
  return text;
}

float AnimationJsonNode::Number() const {
  if (!value->is_number()) Fail("expected a number");
  const double d = value->get<double>();
  // Casting a double past the float range is undefined, so check before narrowing.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    Fail("number out of range");
  return static_cast<float>(d);
}

// A value written as 3.0 is stored as floating point and refused.
int AnimationJsonNode::Integer() const {
  if (!value->is_number_integer()) Fail("expected a whole number");
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // The parser stores non-negative integers as unsigned. Reading one above the int64 range as
  // signed would wrap, so each representation has its own range check.
  if (value->is_number_unsigned()) {
    if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) Fail("number out of range");
    return static_cast<int>(value->get<std::uint64_t>());
  }
  const std::int64_t i = value->get<std::int64_t>();
  if (i < kMin || i > kMax) Fail("number out of range");
  return static_cast<int>(i);
}

bool AnimationJsonNode::Bool() const {
  if (!value->is_boolean()) Fail("expected true or false");
  return value->get<bool>();
}

// The fallback covers an absent key only; a present value of the wrong type still fails.
float AnimationJsonNode::NumberOr(std::string_view key, float fallback) const {
  return Has(key) ? Member(key).Number() : fallback;
}

bool AnimationJsonNode::BoolOr(std::string_view key, bool fallback) const {
  return Has(key) ? Member(key).Bool() : fallback;
}

// JSON pointer escaping, so a slot named "a/b" still yields a readable, exact path.
std::string AnimationJsonNode::EscapeKey(std::string_view key) {
  // Working character by character keeps added tildes from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace fen
